#pragma once
#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace wb::render {

/// The graphics back end under the renderer: GL on a window, or a null one that draws nothing.
/// Every call is on the thread that owns the context. Callers count draw calls themselves, so
/// both back ends report the same figures.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// Uploads a mesh; returns NO_MESH when it cannot.
    virtual MeshId CreateMesh(const MeshData& mesh) = 0;
    /// New texture of `width` x `height`; `pixels` (rows from the image's top, where v = 0) may be null for a
    /// blank one.
    virtual TextureId CreateTexture(int width, int height, TextureFormat format,
                                    const std::uint8_t* pixels) = 0;
    /// Replaces the pixels of `region` (x, y from the image's top-left; packed rows, same format as at
    /// creation).
    virtual void UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Starts drawing into the whole drawable surface of `width` x `height` pixels.
    virtual void BeginFrame(int width, int height) = 0;
    /// Starts one camera's view: viewport, clears, matrices and lighting for the draws that follow.
    virtual void BeginView(const PixelRect& viewport, const ViewClear& clear, const glm::mat4& viewProjection,
                           const glm::vec3& cameraPosition, const SceneLighting& lighting) = 0;
    /// Instances for the DrawInstances calls of the current view, indexed from 0.
    virtual void UploadInstances(std::span<const InstanceData> instances) = 0;
    virtual void DrawInstances(MeshId mesh, Shading shading, Blend blend, std::uint32_t first,
                               std::uint32_t count) = 0;
    /// Alpha-blended quads (four corners each, counter-clockwise) over the whole surface.
    /// `scissor` (pixels, origin bottom-left) clips them when not null.
    virtual void DrawQuads2D(std::span<const Vertex2D> corners, TextureId texture,
                             const PixelRect* scissor) = 0;

    /// The surface's pixels as RGBA rows from top to bottom; false when there is nothing to read.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

} // namespace wb::render
