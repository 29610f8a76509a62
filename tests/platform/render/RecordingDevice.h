/*
 * Stands in for a GL device in tests: it hands out ids, keeps the calls it receives and draws
 * nothing. Draws refer to ranges of the uploaded instances, so the two belong together and are
 * both cleared when a view begins; with several cameras they describe the last view. Views and
 * quad runs pile up instead until Reset, which a test calls before a frame it wants to read alone.
 */
#pragma once
#include "platform/render/IRenderDevice.h"

#include <vector>

namespace wb::test {

/// A device that draws nothing and keeps what reached it, so tests see the calls a GL device gets.
class RecordingDevice final : public render::IRenderDevice {
public:
    struct Draw {
        render::MeshId mesh;
        render::Shading shading;
        render::Blend blend;
        // A range in `uploaded`, counted in instances.
        std::uint32_t first, count;
    };
    struct View {
        render::PixelRect viewport;
        render::ViewClear clear;
        glm::vec3 cameraPosition;
        render::SceneLighting lighting;
    };
    std::vector<Draw> draws;
    std::vector<View> views;
    std::vector<render::InstanceData> uploaded; // of the last view
    std::vector<std::vector<render::Vertex2D>> quadRuns;

    /// Forgets what was recorded (between frames).
    void Reset() {
        draws.clear();
        views.clear();
        uploaded.clear();
        quadRuns.clear();
    }
    /// The instances of the last view's draws of `mesh`.
    std::vector<render::InstanceData> InstancesOf(render::MeshId mesh) const {
        std::vector<render::InstanceData> out;
        // A draw whose range runs past the uploaded instances is left out, which keeps the
        // iterators inside the vector.
        for (const Draw& d : draws)
            if (d.mesh == mesh && d.first + d.count <= uploaded.size())
                out.insert(out.end(), uploaded.begin() + d.first, uploaded.begin() + d.first + d.count);
        return out;
    }

    // Ids count up from 1 and Reset does not restart them, so meshes stay distinct for the
    // device's whole life.
    render::MeshId CreateMesh(const render::MeshData&) override { return ++lastMesh; }
    render::TextureId CreateTexture(int, int, render::TextureFormat, const std::uint8_t*) override {
        return ++lastTexture;
    }
    void UpdateTexture(render::TextureId, const render::PixelRect&, const std::uint8_t*) override {}
    void DestroyTexture(render::TextureId) override {}
    void BeginFrame(int, int) override {}
    void BeginView(const render::PixelRect& viewport, const render::ViewClear& clear, const glm::mat4&,
                   const glm::vec3& cameraPosition, const render::SceneLighting& lighting) override {
        views.push_back({viewport, clear, cameraPosition, lighting});
        draws.clear();
        uploaded.clear();
    }
    void UploadInstances(std::span<const render::InstanceData> i) override {
        // Copied, because the span does not own its data, and replacing what an earlier upload of
        // the same view left.
        uploaded.assign(i.begin(), i.end());
    }
    void DrawInstances(render::MeshId m, render::Shading s, render::Blend b, std::uint32_t first,
                       std::uint32_t count) override {
        draws.push_back({m, s, b, first, count});
    }
    void DrawQuads2D(std::span<const render::Vertex2D> c, render::TextureId,
                     const render::PixelRect*) override {
        // One run for each call, which lets tests count the calls; the texture and the clip
        // rectangle are not kept.
        quadRuns.emplace_back(c.begin(), c.end());
    }
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

private:
    render::MeshId lastMesh = 0;
    render::TextureId lastTexture = 0;
};

} // namespace wb::test
