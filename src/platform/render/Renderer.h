#pragma once
#include "platform/render/CameraMath.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/IRenderDevice.h"
#include "platform/render/Image.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderQueue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wb::render {

/// Sizes of a mesh known to the renderer.
struct MeshInfo {
    std::string name;
    /// Radius of the sphere around the mesh's origin that holds it (mesh units).
    float radius = 0.0f;
    /// Half the extent of its box in x-z (mesh units), for blob shadows.
    float footprint = 0.0f;
    int triangles = 0;
};

/// Draws frames through a device: camera views of a RenderQueue, then the 2D layer.
/// Knows the built-in meshes by name: "Box", "Sphere", "Capsule", "Cylinder", "Cone", "Quad",
/// "Plane" (10 x 10 ground) and "Disc".
class Renderer {
public:
    explicit Renderer(std::unique_ptr<IRenderDevice> device);

    /// The mesh of that name, or NO_MESH.
    [[nodiscard]] MeshId FindMesh(std::string_view name) const;
    /// Adds (or replaces the name of) a mesh; returns its id, NO_MESH when the device refuses it.
    MeshId AddMesh(const std::string& name, const MeshData& mesh);
    /// Sizes of a mesh; a zero record for an unknown id.
    [[nodiscard]] const MeshInfo& Info(MeshId mesh) const;

    /// Starts a frame on a surface of `width` x `height` pixels and resets the stats.
    void BeginFrame(int width, int height);
    /// Clears per `clear`, culls and batches `queue` for `view`, and draws it.
    void DrawView(const CameraView& view, const ViewClear& clear, const SceneLighting& lighting,
                  RenderQueue& queue, std::uint32_t cullingMask = ~0u);
    /// Draws the 2D layer over the frame.
    void EndFrame();

    [[nodiscard]] Canvas2D& Canvas() { return canvas; }
    [[nodiscard]] const FrameStats& Stats() const { return stats; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] IRenderDevice& Device() { return *device; }

    /// The frame drawn so far (call before the window presents it); false on the null device.
    bool Capture(Image& image);

private:
    std::unique_ptr<IRenderDevice> device;
    FrameStats stats;
    Canvas2D canvas;
    std::vector<MeshInfo> meshes; // indexed by id; entry 0 is "no mesh"
    int width = 0;
    int height = 0;
};

} // namespace wb::render
