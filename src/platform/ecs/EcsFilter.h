#pragma once
#include "platform/ecs/EcsEntity.h"
#include "platform/ecs/EcsPool.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <vector>

namespace wb {

/// Type lists of a filter: `EcsFilter<Inc<EnemyComponent, BulletColliderEvent>, Exc<DyingEnemyTag>>`.
template <class... T> struct Inc {};
template <class... T> struct Exc {};

/// The entities that carry every included record type and no excluded one, kept current by the
/// world on every attach and remove. One filter per distinct include/exclude list in a world;
/// systems hold a pointer to it (`EcsWorld::GetFilter`).
///
/// Iterate with a range loop, which locks the filter for the whole loop:
///     for (int i : *_filter) { auto& enemy = _filter->Get<EnemyComponent>(i); ... }
/// While locked, changes that would move an entity into or out of this filter are queued and
/// applied in order when the outermost lock ends, so the loop covers exactly the entities counted
/// when it began; other filters change at once. Destroying the entity at the current index is fine.
class EcsFilterBase {
public:
    static constexpr int MAX_INCLUDES = 6;
    static constexpr int MAX_EXCLUDES = 2;

    class Iterator;
    struct Sentinel {};

    virtual ~EcsFilterBase() = default;
    EcsFilterBase(const EcsFilterBase&) = delete;
    EcsFilterBase& operator=(const EcsFilterBase&) = delete;

    [[nodiscard]] int GetEntitiesCount() const { return static_cast<int>(entities.size()); }
    [[nodiscard]] bool IsEmpty() const { return entities.empty(); }
    /// The entity at the index; reads as dead if it was destroyed during the current iteration.
    [[nodiscard]] EcsEntity GetEntity(int index) const;

    [[nodiscard]] Iterator begin();
    [[nodiscard]] Sentinel end() const { return {}; }

protected:
    EcsFilterBase(EcsWorld& world, std::initializer_list<detail::EcsPoolBase*> includeList,
                  std::initializer_list<detail::EcsPoolBase*> excludeList);

    [[nodiscard]] int SlotAt(int include, int index) const { return slots[include][index]; }

private:
    friend class EcsWorld;
    friend class EcsFilterLock;

    struct QueuedChange {
        int32_t entity;
        bool add;
    };

    void Lock();
    void Unlock();
    /// The entity enters (`add`) or leaves the filter, now or, while locked, at the last unlock.
    void Move(int entity, bool add) {
        if (lockCount > 0)
            queued.push_back({entity, add});
        else if (add)
            Insert(entity);
        else
            Erase(entity);
    }
    void Insert(int entity);
    void Erase(int entity);

    EcsWorld* world;
    std::array<detail::EcsPoolBase*, MAX_INCLUDES> includes{};
    std::array<detail::EcsPoolBase*, MAX_EXCLUDES> excludes{};
    std::array<int, MAX_INCLUDES> includeBits{};
    std::array<int, MAX_EXCLUDES> excludeBits{};
    int includeCount = 0;
    int excludeCount = 0;

    std::vector<int32_t> entities;
    /// Per included type, the cached record slot of each listed entity.
    std::array<std::vector<int32_t>, MAX_INCLUDES> slots;
    /// Entity id → index in `entities`, or -1.
    std::vector<int32_t> indexOf;
    std::vector<QueuedChange> queued;
    int lockCount = 0;
    unsigned destroyStamp = 0; // see EcsWorld::DestroyEntity
};

/// Keeps a filter locked while alive; for code that walks a filter by index outside a range loop.
class EcsFilterLock {
public:
    explicit EcsFilterLock(EcsFilterBase& filter) : filter(filter) { filter.Lock(); }
    ~EcsFilterLock() { filter.Unlock(); }
    EcsFilterLock(const EcsFilterLock&) = delete;
    EcsFilterLock& operator=(const EcsFilterLock&) = delete;

private:
    EcsFilterBase& filter;
};

/// Index iterator of a range loop; it holds the lock, so it can be neither copied nor moved.
class EcsFilterBase::Iterator {
public:
    explicit Iterator(EcsFilterBase& filter) : lock(filter), count(filter.GetEntitiesCount()) {}
    [[nodiscard]] int operator*() const { return index; }
    Iterator& operator++() {
        ++index;
        return *this;
    }
    [[nodiscard]] bool operator!=(Sentinel) const { return index < count; }

private:
    EcsFilterLock lock;
    int index = 0;
    int count;
};

inline EcsFilterBase::Iterator EcsFilterBase::begin() {
    return Iterator(*this);
}

template <class IncList, class ExcList = Exc<>> class EcsFilter;

namespace detail {

/// Position of T in the include list, or -1.
template <class T, class... I> constexpr int IncludeIndex() {
    constexpr std::array<bool, sizeof...(I)> matches{std::is_same_v<T, I>...};
    for (int k = 0; k < static_cast<int>(matches.size()); ++k)
        if (matches[k])
            return k;
    return -1;
}

} // namespace detail

template <class... I, class... E> class EcsFilter<Inc<I...>, Exc<E...>> final : public EcsFilterBase {
    static_assert(sizeof...(I) >= 1 && sizeof...(I) <= MAX_INCLUDES, "a filter includes one to six types");
    static_assert(sizeof...(E) <= MAX_EXCLUDES, "a filter excludes at most two types");

public:
    /// The entity's record of the included type T at the index; like `EcsEntity::Get`, valid until
    /// the next record of that type is attached. Records of other types: `GetEntity(index).Get<T>()`.
    template <class T> [[nodiscard]] T& Get(int index) const {
        constexpr int k = detail::IncludeIndex<std::remove_const_t<T>, I...>();
        static_assert(k >= 0, "filter.Get<T> reads a type of the include list");
        return std::get<k>(pools)->Item(SlotAt(k, index));
    }

private:
    friend class EcsWorld;
    explicit EcsFilter(EcsWorld& world); // defined in EcsWorld.h

    std::tuple<detail::EcsPool<I>*...> pools;
};

} // namespace wb
