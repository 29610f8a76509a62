/*
 * Turns a flat list of draw items into instanced batches for one camera. Build culls the items and
 * counts them per key, sorts the keys into drawing order, gives each a range in one instance array
 * and fills the ranges in a second pass. Alpha batches are then sorted by depth. The items
 * themselves stay untouched, so the same queue can be built again for the next camera.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>

namespace wb::render {

namespace {
constexpr std::uint32_t NONE = ~0u;

/// Stages in the order they draw, and the blend of each.
constexpr Blend STAGE_BLEND[] = {Blend::Opaque, Blend::Behind, Blend::Opaque, Blend::Alpha, Blend::Additive};

// The numbers index STAGE_BLEND and must match it. Silhouetted figures wait for stage 2, so their
// own depth is not there yet when the Behind copies draw in stage 1 against the other opaque
// items.
std::uint64_t StageOf(const DrawItem& item) {
    switch (item.blend) {
    case Blend::Opaque:
        return item.silhouetted ? 2 : 0;
    case Blend::Behind:
        return 1;
    case Blend::Alpha:
        return 3;
    case Blend::Additive:
        return 4;
    }
    return 0;
}

/// Sort key: the stage first, then shading, then mesh.
std::uint64_t KeyOf(const DrawItem& item) {
    // Stage 3, shading 2 and mesh 7 give 0x30200000007. Build unpacks the same fields, so shading
    // has to fit in 8 bits.
    return (StageOf(item) << 40) | (static_cast<std::uint64_t>(item.shading) << 32) | item.mesh;
}
} // namespace

std::uint32_t RenderQueue::BucketOf(std::uint64_t key) {
    // Frames hold few distinct keys and long runs of the same one, so a remembered hit and a
    // linear scan beat a hash map here.
    if (lastBucket < buckets.size() && buckets[lastBucket].key == key)
        return lastBucket;
    for (std::uint32_t b = 0; b < buckets.size(); ++b)
        if (buckets[b].key == key)
            return lastBucket = b;
    buckets.push_back({key, 0, 0});
    return lastBucket = static_cast<std::uint32_t>(buckets.size() - 1);
}

void RenderQueue::Build(const CameraView& view, std::uint32_t cullingMask) {
    buckets.clear();
    batches.clear();
    culled = 0;
    itemBucket.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.mesh == NO_MESH || (item.layerBit & cullingMask) == 0 ||
            !view.SphereVisible(item.centre, item.radius)) {
            itemBucket[i] = NONE;
            // Counts items without a mesh or on a masked layer too, not just those out of view.
            ++culled;
            continue;
        }
        const std::uint32_t b = BucketOf(KeyOf(item));
        itemBucket[i] = b;
        ++buckets[b].count;
    }

    bucketOrder.resize(buckets.size());
    for (std::uint32_t b = 0; b < buckets.size(); ++b)
        bucketOrder[b] = b;
    // Sorts indices and leaves the buckets in place, because `itemBucket` refers to them by
    // position.
    std::sort(bucketOrder.begin(), bucketOrder.end(),
              [&](std::uint32_t a, std::uint32_t b) { return buckets[a].key < buckets[b].key; });
    std::uint32_t offset = 0;
    for (std::uint32_t b : bucketOrder) {
        Bucket& bucket = buckets[b];
        // Start of the bucket's range, then its write cursor in the pass below: counts of 3 and 2
        // start at 0 and 3.
        bucket.next = offset;
        const Blend blend = STAGE_BLEND[bucket.key >> 40];
        const auto shading = static_cast<Shading>((bucket.key >> 32) & 0xff);
        batches.push_back(
            {static_cast<MeshId>(bucket.key & 0xffffffffu), shading, blend, offset, bucket.count});
        offset += bucket.count;
    }

    instances.resize(offset);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (itemBucket[i] != NONE)
            instances[buckets[itemBucket[i]].next++] = {items[i].model, items[i].color};

    // Sorted within a batch only; batches keep their key order. Additive light sums to the same in
    // whatever order.
    for (const Batch& batch : batches)
        if (batch.blend == Blend::Alpha && batch.count > 1)
            SortFarToNear(batch, view);
}

void RenderQueue::SortFarToNear(const Batch& batch, const CameraView& view) {
    depthScratch.clear();
    for (std::uint32_t i = 0; i < batch.count; ++i) {
        // Depth is the distance along the view direction, so items at 2, 9 and 5 come out as 9, 5,
        // 2.
        const glm::vec3 p(instances[batch.first + i].model[3]);
        depthScratch.emplace_back(glm::dot(p - view.Position(), view.Forward()), i);
    }
    std::sort(depthScratch.begin(), depthScratch.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Reordering reads from a copy, since writing in place would overwrite instances still to be
    // read.
    instanceScratch.assign(instances.begin() + batch.first, instances.begin() + batch.first + batch.count);
    for (std::uint32_t i = 0; i < batch.count; ++i)
        instances[batch.first + i] = instanceScratch[depthScratch[i].second];
}

} // namespace wb::render
