/*
 * Implements the render device without touching any graphics API: the create calls count up to
 * give out new ids, and the others leave their arguments alone.
 */
#pragma once
#include "platform/render/IRenderDevice.h"

namespace wb::render {

/// Back end for headless runs: hands out ids and draws nothing, so the CPU path stays the same.
class NullDevice final : public IRenderDevice {
public:
    // Counting up before returning makes the first id NO_MESH + 1, so NO_MESH itself is not handed
    // out; textures likewise start after WHITE_TEXTURE.
    MeshId CreateMesh(const MeshData&) override { return ++lastMesh; }
    TextureId CreateTexture(int, int, TextureFormat, const std::uint8_t*) override { return ++lastTexture; }
    void UpdateTexture(TextureId, const PixelRect&, const std::uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void BeginFrame(int, int) override {}
    void BeginView(const PixelRect&, const ViewClear&, const glm::mat4&, const glm::vec3&,
                   const SceneLighting&) override {}
    void UploadInstances(std::span<const InstanceData>) override {}
    void DrawInstances(MeshId, Shading, Blend, std::uint32_t, std::uint32_t) override {}
    void DrawQuads2D(std::span<const Vertex2D>, TextureId, const PixelRect*) override {}
    // False tells the caller there is no image; the output arguments keep their values.
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

private:
    MeshId lastMesh = NO_MESH;
    TextureId lastTexture = WHITE_TEXTURE;
};

} // namespace wb::render
