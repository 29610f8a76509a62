#pragma once
#include "platform/ecs/EcsEntity.h"
#include "platform/ecs/EcsFilter.h"
#include "platform/ecs/EcsPool.h"
#include "platform/ecs/EcsTypeIndex.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace wb {

/// Entities, their records (one per type, plain values in per-type arrays) and the filters over them.
/// Single-threaded; records are reached through `EcsEntity` and `EcsFilter`.
class EcsWorld {
public:
    EcsWorld();
    ~EcsWorld();
    EcsWorld(const EcsWorld&) = delete;
    EcsWorld& operator=(const EcsWorld&) = delete;

    /// A new entity without records. It lives until destroyed or until its last record is removed.
    /// Ids of destroyed entities are reused with the next generation.
    [[nodiscard]] EcsEntity NewEntity() {
        if (freeIds.empty()) [[unlikely]]
            return NewEntitySlot();
        const int id = freeIds.back();
        freeIds.pop_back();
        ++aliveCount;
        return {id, ++gens[id], this};
    }
    /// The world's one filter of this include/exclude list (an `EcsFilter<Inc<...>, Exc<...>>`),
    /// created and filled on first use.
    template <class F> [[nodiscard]] F& GetFilter();
    /// Removes the record of type T from every entity that has one (the one-frame removal step).
    template <class T> void RemoveAll();
    /// Destroys every entity, record and filter at once; this world's handles read as dead afterwards.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

    [[nodiscard]] bool IsAlive(const EcsEntity& entity) const {
        return entity.world == this && IsLive(entity.id, entity.gen);
    }
    /// Number of live entities.
    [[nodiscard]] int GetEntitiesCount() const { return aliveCount; }

private:
    friend class EcsEntity;
    friend class EcsFilterBase;
    template <class, class> friend class EcsFilter;

    /// The generation is odd while the entity lives: creating and destroying each add one, so
    /// the handles of a destroyed entity (and the null handle, generation 0) never match a live one.
    [[nodiscard]] bool IsLive(int entity, uint32_t gen) const {
        return static_cast<uint32_t>(entity) < gens.size() && gens[entity] == gen && (gen & 1U);
    }

    template <class T> detail::EcsPool<T>& PoolOf();
    template <class T> detail::EcsPool<T>& CreatePool();
    template <class T> detail::EcsPool<T>* FindPool() const;
    template <class T> T& GetRecord(int entity);
    template <class T> T& GetOrAddRecord(int entity);
    template <class T> T& AddRecord(int entity);
    template <class T> T& Attach(detail::EcsPool<T>& pool, int entity);
    template <class T> T* FindRecord(int entity) const;
    /// Stand-in returned by record operations that failed, after an error is logged.
    template <class T> static T& BlankRecord();
    /// Logs the error of a record operation on a dead handle and returns the stand-in.
    template <class T> static T& DeadEntityRecord();
    static void ReportDeadEntity();
    static void ReportRecordPresent(const std::type_info& type);
    static void ReportRecordAbsent(const std::type_info& type);

    /// New entity when no freed id is left: the entity arrays grow.
    EcsEntity NewEntitySlot();
    detail::EcsPoolBase& AddPool(int type, std::unique_ptr<detail::EcsPoolBase> pool);
    void AddFilter(int type, std::unique_ptr<EcsFilterBase> filter);
    [[nodiscard]] EcsEntity HandleOf(int entity) const;

    /// Filter updates when the entity gains (loses) a record of the pool's type.
    void LeaveExcludingFilters(detail::EcsPoolBase& pool, int entity);
    void EnterIncludingFilters(detail::EcsPoolBase& pool, int entity);
    void LeaveIncludingFilters(detail::EcsPoolBase& pool, int entity);
    void EnterExcludingFilters(detail::EcsPoolBase& pool, int entity);
    /// The including filters of the pool that the entity being destroyed is in and has not left yet.
    void LeaveFiltersOnDestroy(detail::EcsPoolBase& pool, int entity);

    /// Removes the record in the slot; an entity left without records ceases to exist.
    [[gnu::always_inline]] void Detach(detail::EcsPoolBase& pool, int entity, int slot) {
        if (pool.watched)
            LeaveIncludingFilters(pool, entity);
        const uint64_t word = ClearBit(entity, pool.Bit());
        if (pool.watched)
            EnterExcludingFilters(pool, entity);
        const bool defer = lockCount > 0;
        pool.Remove(entity, slot, defer);
        if (defer) [[unlikely]]
            hasDeferred = true;
        if (word == 0 && HasNoRecords(entity))
            FreeEntity(entity);
    }
    void DetachAll(detail::EcsPoolBase& pool);
    void DestroyEntity(int entity);
    void FreeEntity(int entity) {
        ++gens[entity];
        --aliveCount;
        // A locked filter may still list this id; reusing it now would hand that slot to a newcomer.
        if (lockCount > 0) [[unlikely]] {
            deferredIds.push_back(entity);
            hasDeferred = true;
        } else {
            freeIds.push_back(entity);
        }
    }

    [[nodiscard]] bool Matches(const EcsFilterBase& filter, int entity) const {
        for (int k = 0; k < filter.includeCount; ++k)
            if (!HasBit(entity, filter.includeBits[k]))
                return false;
        for (int k = 0; k < filter.excludeCount; ++k)
            if (HasBit(entity, filter.excludeBits[k]))
                return false;
        return true;
    }
    [[nodiscard]] bool HasBit(int entity, int bit) const {
        return (masks[static_cast<size_t>(entity) * maskWords + (bit >> 6)] >> (bit & 63)) & 1U;
    }
    [[nodiscard]] bool HasNoRecords(int entity) const {
        const uint64_t* words = &masks[static_cast<size_t>(entity) * maskWords];
        for (int w = 0; w < maskWords; ++w)
            if (words[w])
                return false;
        return true;
    }
    void SetBit(int entity, int bit) {
        masks[static_cast<size_t>(entity) * maskWords + (bit >> 6)] |= uint64_t{1} << (bit & 63);
    }
    /// Clears the bit and returns the mask word that held it.
    uint64_t ClearBit(int entity, int bit) {
        uint64_t& word = masks[static_cast<size_t>(entity) * maskWords + (bit >> 6)];
        word &= ~(uint64_t{1} << (bit & 63));
        return word;
    }

    void OnFilterLocked() { ++lockCount; }
    void OnFilterUnlocked();

    // What every record operation reads comes first, so it shares the object's first cache lines.
    std::vector<uint32_t> gens; // by entity id; index 0 is a dead sentinel: id 0 names no entity
    std::vector<detail::EcsPoolBase*> poolByType;
    int maskWords = 1; // declared before `masks`, which the constructor sizes by it
    /// `maskWords` words per entity, one bit per pool: which record types it has.
    std::vector<uint64_t> masks;
    int lockCount = 0;                                       // locks held on all filters together
    std::vector<std::unique_ptr<detail::EcsPoolBase>> pools; // by bit
    std::vector<int32_t> freeIds;
    int aliveCount = 0;
    unsigned destroyStamp = 0; // marks the filters already left by the entity being destroyed
    bool hasDeferred = false;
    bool destroyed = false;
    /// Entity ids every pool's slot index has room for; grows ahead of `gens`.
    int slotIndexSize = 1;
    std::vector<int32_t> deferredIds; // destroyed while a filter was locked; reused after the last unlock
    std::vector<std::unique_ptr<EcsFilterBase>> filters;
    std::vector<EcsFilterBase*> filterByType;
};

template <class T> [[gnu::always_inline]] inline detail::EcsPool<T>& EcsWorld::PoolOf() {
    const int type = detail::EcsRecordTypeIndex<T>();
    if (type < static_cast<int>(poolByType.size()) && poolByType[type]) [[likely]]
        return static_cast<detail::EcsPool<T>&>(*poolByType[type]);
    return CreatePool<T>();
}

template <class T> [[gnu::noinline]] detail::EcsPool<T>& EcsWorld::CreatePool() {
    const int bit = static_cast<int>(pools.size());
    return static_cast<detail::EcsPool<T>&>(
        AddPool(detail::EcsRecordTypeIndex<T>(), std::make_unique<detail::EcsPool<T>>(bit)));
}

template <class T> [[gnu::always_inline]] inline detail::EcsPool<T>* EcsWorld::FindPool() const {
    const int type = detail::EcsRecordTypeIndex<T>();
    return type < static_cast<int>(poolByType.size()) ? static_cast<detail::EcsPool<T>*>(poolByType[type])
                                                      : nullptr;
}

template <class T> T& EcsWorld::GetRecord(int entity) {
    if (auto* pool = FindPool<T>()) [[likely]]
        if (const int slot = pool->SlotOf(entity); slot >= 0) [[likely]]
            return pool->Item(slot);
    ReportRecordAbsent(typeid(T));
    return BlankRecord<T>();
}

template <class T> T& EcsWorld::GetOrAddRecord(int entity) {
    auto& pool = PoolOf<T>();
    if (const int slot = pool.SlotOf(entity); slot >= 0)
        return pool.Item(slot);
    return Attach(pool, entity);
}

template <class T> T& EcsWorld::AddRecord(int entity) {
    auto& pool = PoolOf<T>();
    if (const int slot = pool.SlotOf(entity); slot >= 0) [[unlikely]] {
        ReportRecordPresent(typeid(T));
        return pool.Item(slot);
    }
    return Attach(pool, entity);
}

template <class T> [[gnu::always_inline]] inline T& EcsWorld::Attach(detail::EcsPool<T>& pool, int entity) {
    if (pool.watched)
        LeaveExcludingFilters(pool, entity);
    T& record = pool.Add(entity);
    SetBit(entity, pool.Bit());
    if (pool.watched)
        EnterIncludingFilters(pool, entity);
    return record;
}

template <class T> T* EcsWorld::FindRecord(int entity) const {
    auto* pool = FindPool<T>();
    if (!pool)
        return nullptr;
    const int slot = pool->SlotOf(entity);
    return slot >= 0 ? &pool->Item(slot) : nullptr;
}

template <class T> T& EcsWorld::BlankRecord() {
    static T blank;
    blank = T{};
    return blank;
}

template <class T> T& EcsWorld::DeadEntityRecord() {
    ReportDeadEntity();
    return BlankRecord<T>();
}

template <class F> F& EcsWorld::GetFilter() {
    static_assert(std::is_base_of_v<EcsFilterBase, F>, "GetFilter takes an EcsFilter<Inc<...>, Exc<...>>");
    const int type = detail::EcsFilterTypeIndex<F>();
    if (type < static_cast<int>(filterByType.size()) && filterByType[type])
        return static_cast<F&>(*filterByType[type]);
    auto* filter = new F(*this);
    AddFilter(type, std::unique_ptr<EcsFilterBase>(filter));
    return *filter;
}

template <class T> void EcsWorld::RemoveAll() {
    if (auto* pool = FindPool<T>())
        DetachAll(*pool);
}

template <class... I, class... E>
EcsFilter<Inc<I...>, Exc<E...>>::EcsFilter(EcsWorld& world)
    : EcsFilterBase(world, {&world.PoolOf<I>()...}, {&world.PoolOf<E>()...}), pools(&world.PoolOf<I>()...) {}

template <class T> T& EcsEntity::Get() const {
    if (!world || !world->IsLive(id, gen)) [[unlikely]]
        return EcsWorld::DeadEntityRecord<T>();
    return world->GetRecord<T>(id);
}

template <class T> T& EcsEntity::Add() const {
    if (!world || !world->IsLive(id, gen)) [[unlikely]]
        return EcsWorld::DeadEntityRecord<T>();
    return world->AddRecord<T>(id);
}

template <class T> T& EcsEntity::GetOrAdd() const {
    if (!world || !world->IsLive(id, gen)) [[unlikely]]
        return EcsWorld::DeadEntityRecord<T>();
    return world->GetOrAddRecord<T>(id);
}

template <class T> bool EcsEntity::Has() const {
    return TryGet<T>() != nullptr;
}

template <class T> T* EcsEntity::TryGet() const {
    return world && world->IsLive(id, gen) ? world->FindRecord<T>(id) : nullptr;
}

template <class T> void EcsEntity::Del() const {
    if (!world || !world->IsLive(id, gen))
        return;
    if (auto* pool = world->FindPool<T>())
        if (const int slot = pool->SlotOf(id); slot >= 0)
            world->Detach(*pool, id, slot);
}

} // namespace wb
