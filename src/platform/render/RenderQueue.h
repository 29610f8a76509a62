#pragma once
#include "platform/render/CameraMath.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace wb::render {

/// One thing to draw this frame.
struct DrawItem {
    glm::mat4 model{1.0f};
    Color color{1.0f};
    /// Bounding sphere in world space, for culling.
    glm::vec3 centre{0.0f};
    float radius = 1.0f;
    MeshId mesh = NO_MESH;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// One bit: the item's layer; a camera draws it when its culling mask has that bit.
    std::uint32_t layerBit = 1;
    /// An opaque part with a silhouette: drawn after the silhouettes, so those show only where other
    /// things cover it, not where it covers itself.
    bool silhouetted = false;
};

/// Items that share mesh, shading and blend, drawn as one instanced call.
struct Batch {
    MeshId mesh;
    Shading shading;
    Blend blend;
    std::uint32_t first;
    std::uint32_t count;
};

/// Collects a frame's draw items, then per camera culls them and groups them into instanced batches:
/// opaque ones first, then silhouettes and the opaque parts they belong to, then alpha-blended ones
/// (each batch far to near), then additive ones.
/// Buffers are kept between frames so a steady scene allocates nothing.
class RenderQueue {
public:
    void Clear() { items.clear(); }
    void Add(const DrawItem& item) { items.push_back(item); }
    /// Drops the items added after the first `count` (per-camera items such as billboards).
    void Truncate(std::size_t count) {
        if (count < items.size())
            items.resize(count);
    }
    [[nodiscard]] std::size_t Size() const { return items.size(); }

    /// Culls against `view` and `cullingMask` and fills Batches() and Instances().
    void Build(const CameraView& view, std::uint32_t cullingMask);

    [[nodiscard]] std::span<const Batch> Batches() const { return batches; }
    [[nodiscard]] std::span<const InstanceData> Instances() const { return instances; }
    /// Items left out by the last Build.
    [[nodiscard]] int Culled() const { return culled; }

private:
    struct Bucket {
        std::uint64_t key;
        std::uint32_t count;
        std::uint32_t next; // write cursor while scattering
    };
    std::uint32_t BucketOf(std::uint64_t key);
    void SortFarToNear(const Batch& batch, const CameraView& view);

    std::vector<DrawItem> items;
    std::vector<std::uint32_t> itemBucket; // bucket per item, or NONE when culled
    std::vector<Bucket> buckets;
    std::vector<std::uint32_t> bucketOrder;
    std::vector<Batch> batches;
    std::vector<InstanceData> instances;
    std::vector<std::pair<float, std::uint32_t>> depthScratch;
    std::vector<InstanceData> instanceScratch;
    std::uint32_t lastBucket = 0;
    int culled = 0;
};

} // namespace wb::render
