/*
 * Keeps entities, their record masks and the filters in step. Attaching or detaching a record
 * rechecks the filters that name its type against the entity's mask: filters are left while the
 * mask still shows the old state and entered once the bit has changed. While any filter is locked,
 * freed ids and record slots wait in deferred lists, and the last unlock returns them to the free
 * lists.
 */
#include "platform/ecs/EcsWorld.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace wb {

EcsWorld::EcsWorld() : gens(1, 0), masks(maskWords, 0) {}

EcsWorld::~EcsWorld() = default;

bool EcsEntity::IsAlive() const {
    return world && world->IsLive(id, gen);
}

void EcsEntity::Destroy() const {
    if (world && world->IsLive(id, gen))
        world->DestroyEntity(id);
}

EcsEntity EcsWorld::NewEntitySlot() {
    assert(!destroyed && "NewEntity on a destroyed world");
    if (destroyed)
        return {};
    const int id = static_cast<int>(gens.size());
    gens.push_back(0);
    masks.resize(gens.size() * maskWords, 0);
    // The slot indexes at least double, so most new entities need no pass over the pools: id 1
    // raises the size from 1 to 2, id 2 to 4, id 4 to 8.
    if (id >= slotIndexSize) {
        slotIndexSize = std::max(2 * slotIndexSize, id + 1);
        for (auto& pool : pools)
            pool->ReserveEntities(slotIndexSize);
    }
    ++aliveCount;
    return {id, ++gens[id], this};
}

void EcsWorld::Destroy() {
    assert(lockCount == 0 && "world destroyed while one of its filters is iterated");
    filters.clear();
    filterByType.clear();
    pools.clear();
    poolByType.clear();
    // Only the sentinel remains, so any id from 1 up fails the range check in IsLive and old
    // handles read as dead.
    gens.assign(1, 0);
    freeIds.clear();
    deferredIds.clear();
    maskWords = 1;
    masks.assign(maskWords, 0);
    slotIndexSize = 1;
    aliveCount = 0;
    hasDeferred = false;
    destroyed = true;
}

void EcsWorld::ReportDeadEntity() {
    log::Error("EcsWorld: record operation on a dead entity");
}

void EcsWorld::ReportRecordAbsent(const std::type_info& type) {
    log::Error("EcsWorld: Get of a {0} record the entity does not have; a blank stand-in is returned",
               ReadableTypeName(type));
    assert(false && "Get of a record the entity does not have: use Add, GetOrAdd or TryGet");
}

void EcsWorld::ReportRecordPresent(const std::type_info& type) {
    log::Error("EcsWorld: Add of a {0} record the entity already has; the record is kept as it is",
               ReadableTypeName(type));
    assert(false && "Add of a record the entity already has: use GetOrAdd where the rules allow one");
}

EcsEntity EcsWorld::HandleOf(int entity) const {
    return {entity, gens[entity], const_cast<EcsWorld*>(this)};
}

detail::EcsPoolBase& EcsWorld::AddPool(int type, std::unique_ptr<detail::EcsPoolBase> pool) {
    const int bit = pool->Bit();
    // Pool bits 0 to 63 fit one word; bit 64 brings a second, and the mask of entity 5 moves from
    // word 5 to words 10 and 11.
    if (bit >= maskWords * 64) {
        // One more word per entity; the layout changes only while pools are first created.
        const int words = maskWords + 1;
        std::vector<uint64_t> wider(gens.size() * words, 0);
        for (size_t e = 0; e < gens.size(); ++e)
            std::copy_n(&masks[e * maskWords], maskWords, &wider[e * words]);
        masks = std::move(wider);
        maskWords = words;
    }
    // Type indices are shared by all worlds, so this array can have gaps; a null entry means this
    // world has no such pool yet.
    if (type >= static_cast<int>(poolByType.size()))
        poolByType.resize(type + 1, nullptr);
    poolByType[type] = pool.get();
    // SlotOf does no bounds check, so a pool created late must at once cover the ids the others
    // cover.
    pool->ReserveEntities(slotIndexSize);
    pools.push_back(std::move(pool));
    return *pools.back();
}

void EcsWorld::AddFilter(int type, std::unique_ptr<EcsFilterBase> filter) {
    for (int k = 0; k < filter->includeCount; ++k) {
        filter->includes[k]->including.push_back(filter.get());
        filter->includes[k]->watched = true;
    }
    for (int k = 0; k < filter->excludeCount; ++k) {
        filter->excludes[k]->excluding.push_back(filter.get());
        filter->excludes[k]->watched = true;
    }
    // Entities that already exist are entered here, as later updates only report changes. Id 0 is
    // the sentinel, and an even generation marks a freed id.
    for (int e = 1; e < static_cast<int>(gens.size()); ++e)
        if ((gens[e] & 1U) && Matches(*filter, e))
            filter->Insert(e);
    if (type >= static_cast<int>(filterByType.size()))
        filterByType.resize(type + 1, nullptr);
    filterByType[type] = filter.get();
    filters.push_back(std::move(filter));
}

// Attaching an excluded type takes the entity out of filters it matched until now.
void EcsWorld::LeaveExcludingFilters(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.excluding)
        if (Matches(*filter, entity))
            filter->Move(entity, false);
}

// Runs after the new bit is set, so a match means this record completed the include list.
void EcsWorld::EnterIncludingFilters(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.including)
        if (Matches(*filter, entity))
            filter->Move(entity, true);
}

// Has to run before the bit is cleared: afterwards no including filter would match, and the entity
// would stay listed.
void EcsWorld::LeaveIncludingFilters(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.including)
        if (Matches(*filter, entity))
            filter->Move(entity, false);
}

// Removing an excluded type lets the entity into filters it matches from now on.
void EcsWorld::EnterExcludingFilters(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.excluding)
        if (Matches(*filter, entity))
            filter->Move(entity, true);
}

// Detaching never moves other records, so the slots can be walked while they are emptied. Free
// slots have owner -1 and are skipped.
void EcsWorld::DetachAll(detail::EcsPoolBase& pool) {
    for (int slot = 0, count = pool.SlotCount(); slot < count; ++slot)
        if (const int entity = pool.OwnerOf(slot); entity >= 0)
            Detach(pool, entity, slot);
}

void EcsWorld::LeaveFiltersOnDestroy(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.including) {
        // A filter that includes two of the entity's types is reached through both pools; the
        // stamp lets only the first visit move the entity out.
        if (filter->destroyStamp == destroyStamp)
            continue;
        filter->destroyStamp = destroyStamp;
        if (Matches(*filter, entity))
            filter->Move(entity, false);
    }
}

void EcsWorld::DestroyEntity(int entity) {
    const bool defer = lockCount > 0;
    uint64_t* words = &masks[static_cast<size_t>(entity) * maskWords];
    // Every filter the entity is in is left once, judged on its whole mask: the bits are cleared only
    // at the end, or it would seem to match filters that exclude a type whose bit went first.
    ++destroyStamp;
    // Each round drops the lowest set bit: a word of binary 1010 yields 1, then 3, which in the
    // second word are pools 65 and 67.
    for (int w = 0; w < maskWords; ++w)
        for (uint64_t bits = words[w]; bits; bits &= bits - 1)
            if (detail::EcsPoolBase& pool = *pools[w * 64 + std::countr_zero(bits)]; pool.watched)
                LeaveFiltersOnDestroy(pool, entity);
    // Remove leaves the masks alone, so this second walk finds the same bits. It starts only after
    // all filters were told, while the records were still in place.
    for (int w = 0; w < maskWords; ++w)
        for (uint64_t bits = words[w]; bits; bits &= bits - 1)
            pools[w * 64 + std::countr_zero(bits)]->Remove(entity, defer);
    if (maskWords == 1) [[likely]]
        words[0] = 0; // spares the call to memset
    else
        std::fill_n(words, maskWords, 0);
    hasDeferred |= defer;
    FreeEntity(entity);
}

void EcsWorld::OnFilterUnlocked() {
    // With two nested locks the first unlock lowers the count to 1 and returns; only the second
    // releases anything. The flag spares the pass over the pools when nothing was freed under a
    // lock.
    if (--lockCount > 0 || !hasDeferred)
        return;
    freeIds.insert(freeIds.end(), deferredIds.begin(), deferredIds.end());
    deferredIds.clear();
    for (auto& pool : pools)
        pool->ReleaseDeferred();
    hasDeferred = false;
}

} // namespace wb
