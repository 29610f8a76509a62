#include "platform/ecs/EcsWorld.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace wb {

EcsWorld::EcsWorld() : entities(1), masks(maskWords, 0) {}

EcsWorld::~EcsWorld() = default;

bool EcsEntity::IsAlive() const {
    return world && world->IsAlive(*this);
}

void EcsEntity::Destroy() const {
    if (IsAlive())
        world->DestroyEntity(id);
}

EcsEntity EcsWorld::NewEntity() {
    assert(!destroyed && "NewEntity on a destroyed world");
    if (destroyed)
        return {};
    int id;
    if (!freeIds.empty()) {
        id = freeIds.back();
        freeIds.pop_back();
    } else {
        id = static_cast<int>(entities.size());
        entities.emplace_back();
        masks.resize(entities.size() * maskWords, 0);
    }
    EntityData& data = entities[id];
    data.alive = true;
    data.recordCount = 0;
    ++aliveCount;
    return {id, data.gen, this};
}

void EcsWorld::Destroy() {
    assert(lockCount == 0 && "world destroyed while one of its filters is iterated");
    filters.clear();
    filterByType.clear();
    pools.clear();
    poolByType.clear();
    entities.assign(1, EntityData{});
    freeIds.clear();
    deferredIds.clear();
    maskWords = 1;
    masks.assign(maskWords, 0);
    aliveCount = 0;
    hasDeferred = false;
    destroyed = true;
}

void EcsWorld::ReportDeadEntity() {
    log::Error("EcsWorld: record operation on a dead entity");
}

EcsEntity EcsWorld::HandleOf(int entity) const {
    return {entity, entities[entity].gen, const_cast<EcsWorld*>(this)};
}

detail::EcsPoolBase& EcsWorld::AddPool(int type, std::unique_ptr<detail::EcsPoolBase> pool) {
    const int bit = pool->Bit();
    if (bit >= maskWords * 64) {
        // One more word per entity; the layout changes only while pools are first created.
        const int words = maskWords + 1;
        std::vector<uint64_t> wider(entities.size() * words, 0);
        for (size_t e = 0; e < entities.size(); ++e)
            std::copy_n(&masks[e * maskWords], maskWords, &wider[e * words]);
        masks = std::move(wider);
        maskWords = words;
    }
    if (type >= static_cast<int>(poolByType.size()))
        poolByType.resize(type + 1, nullptr);
    poolByType[type] = pool.get();
    pools.push_back(std::move(pool));
    return *pools.back();
}

void EcsWorld::AddFilter(int type, std::unique_ptr<EcsFilterBase> filter) {
    for (int k = 0; k < filter->includeCount; ++k)
        filter->includes[k]->including.push_back(filter.get());
    for (int k = 0; k < filter->excludeCount; ++k)
        filter->excludes[k]->excluding.push_back(filter.get());
    for (int e = 1; e < static_cast<int>(entities.size()); ++e)
        if (entities[e].alive && Matches(*filter, e))
            filter->Insert(e);
    if (type >= static_cast<int>(filterByType.size()))
        filterByType.resize(type + 1, nullptr);
    filterByType[type] = filter.get();
    filters.push_back(std::move(filter));
}

bool EcsWorld::Matches(const EcsFilterBase& filter, int entity) const {
    for (int k = 0; k < filter.includeCount; ++k)
        if (!HasBit(entity, filter.includes[k]->Bit()))
            return false;
    for (int k = 0; k < filter.excludeCount; ++k)
        if (HasBit(entity, filter.excludes[k]->Bit()))
            return false;
    return true;
}

void EcsWorld::SetBit(int entity, int bit, bool on) {
    uint64_t& word = masks[static_cast<size_t>(entity) * maskWords + (bit >> 6)];
    const uint64_t flag = uint64_t{1} << (bit & 63);
    word = on ? word | flag : word & ~flag;
}

// Attaching an excluded type takes the entity out of filters it matched until now.
void EcsWorld::BeforeAttach(detail::EcsPoolBase& pool, int entity) {
    for (EcsFilterBase* filter : pool.excluding)
        if (Matches(*filter, entity))
            filter->Move(entity, false);
}

void EcsWorld::AfterAttach(detail::EcsPoolBase& pool, int entity) {
    SetBit(entity, pool.Bit(), true);
    ++entities[entity].recordCount;
    for (EcsFilterBase* filter : pool.including)
        if (Matches(*filter, entity))
            filter->Move(entity, true);
}

void EcsWorld::RemoveRecord(detail::EcsPoolBase& pool, int entity, bool dying) {
    for (EcsFilterBase* filter : pool.including)
        if (Matches(*filter, entity))
            filter->Move(entity, false);
    SetBit(entity, pool.Bit(), false);
    --entities[entity].recordCount;
    if (!dying)
        for (EcsFilterBase* filter : pool.excluding)
            if (Matches(*filter, entity))
                filter->Move(entity, true);
    const bool defer = lockCount > 0;
    pool.Remove(entity, defer);
    hasDeferred |= defer;
}

void EcsWorld::Detach(detail::EcsPoolBase& pool, int entity) {
    RemoveRecord(pool, entity, false);
    if (entities[entity].recordCount == 0)
        FreeEntity(entity);
}

void EcsWorld::DetachAll(detail::EcsPoolBase& pool) {
    for (int slot = 0, count = pool.SlotCount(); slot < count; ++slot)
        if (const int entity = pool.OwnerOf(slot); entity >= 0)
            Detach(pool, entity);
}

void EcsWorld::DestroyEntity(int entity) {
    for (int w = 0; w < maskWords; ++w) {
        uint64_t bits = masks[static_cast<size_t>(entity) * maskWords + w];
        while (bits) {
            const int bit = w * 64 + std::countr_zero(bits);
            bits &= bits - 1;
            RemoveRecord(*pools[bit], entity, true);
        }
    }
    FreeEntity(entity);
}

void EcsWorld::FreeEntity(int entity) {
    EntityData& data = entities[entity];
    data.alive = false;
    if (++data.gen == 0)
        data.gen = 1;
    --aliveCount;
    // A locked filter may still list this id; reusing it now would hand that slot to a newcomer.
    if (lockCount > 0) {
        deferredIds.push_back(entity);
        hasDeferred = true;
    } else {
        freeIds.push_back(entity);
    }
}

void EcsWorld::OnFilterUnlocked() {
    if (--lockCount > 0 || !hasDeferred)
        return;
    freeIds.insert(freeIds.end(), deferredIds.begin(), deferredIds.end());
    deferredIds.clear();
    for (auto& pool : pools)
        pool->ReleaseDeferred();
    hasDeferred = false;
}

} // namespace wb
