#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

namespace wb {

class EcsFilterBase;

namespace detail {

/// Storage of one record type in one world. Records sit in one contiguous array; a removed
/// record's slot goes to a free list, so the slot of a live record never moves and filters can
/// cache it. Indexed by entity id through `slotOf`.
class EcsPoolBase {
public:
    EcsPoolBase(int bit, bool resetOnRemove) : bit(bit), resetOnRemove(resetOnRemove) {}
    virtual ~EcsPoolBase() = default;
    EcsPoolBase(const EcsPoolBase&) = delete;
    EcsPoolBase& operator=(const EcsPoolBase&) = delete;

    /// This pool's bit in the world's per-entity record masks.
    [[nodiscard]] int Bit() const { return bit; }
    /// Slot of the entity's record, or -1 when it has none. The world keeps the index as long as
    /// its entity arrays (`ReserveEntities`), so a live id needs no bounds check.
    [[nodiscard]] int SlotOf(int entity) const { return slotOf[entity]; }
    /// Makes room in the slot index for entity ids below `count`.
    void ReserveEntities(int count);
    /// Number of slots ever used; `OwnerOf` tells which hold a record.
    [[nodiscard]] int SlotCount() const { return static_cast<int>(ownerOf.size()); }
    /// Entity whose record is in the slot, or -1 for a free slot.
    [[nodiscard]] int OwnerOf(int slot) const { return ownerOf[slot]; }

    /// Frees the entity's record slot. A deferred slot is not handed out again until
    /// `ReleaseDeferred`, so a locked filter that still lists the entity never reads a newcomer's record.
    void Remove(int entity, bool deferSlot) { Remove(entity, slotOf[entity], deferSlot); }
    /// As above, for a caller that already read the entity's slot.
    void Remove(int entity, int slot, bool deferSlot) {
        if (resetOnRemove) [[unlikely]]
            Reset(slot);
        slotOf[entity] = -1;
        ownerOf[slot] = -1;
        (deferSlot ? deferredSlots : freeSlots).push_back(slot);
    }
    void ReleaseDeferred();

    /// Filters whose include (exclude) list names this type; the world keeps them current.
    std::vector<EcsFilterBase*> including;
    std::vector<EcsFilterBase*> excluding;
    /// Some filter names this type: one flag for the hot paths instead of two vector checks.
    bool watched = false;

protected:
    /// Slot for a new record of the entity; `reused` tells a freed slot from a new one at the end.
    [[gnu::always_inline]] int Acquire(int entity, bool& reused) {
        int slot;
        reused = !freeSlots.empty();
        if (reused) {
            slot = freeSlots.back();
            freeSlots.pop_back();
            ownerOf[slot] = entity;
        } else {
            slot = AppendSlot(entity);
        }
        slotOf[entity] = slot;
        return slot;
    }
    virtual void Reset(int slot) = 0;

private:
    int AppendSlot(int entity);

    int bit;
    /// Records that own resources are blanked on removal; plain ones when their slot is reused.
    bool resetOnRemove;
    std::vector<int32_t> slotOf;
    std::vector<int32_t> ownerOf;
    std::vector<int32_t> freeSlots;
    std::vector<int32_t> deferredSlots;
};

template <class T> class EcsPool final : public EcsPoolBase {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "records are plain values: default-constructible and assignable");

public:
    explicit EcsPool(int bit) : EcsPoolBase(bit, !std::is_trivially_destructible_v<T>) {}

    [[nodiscard]] T& Item(int slot) { return items[slot]; }

    /// Attaches a value-initialised record; the entity must not have one yet.
    [[gnu::always_inline]] T& Add(int entity) {
        bool reused;
        const int slot = Acquire(entity, reused);
        if (!reused) [[unlikely]]
            return Append();
        if constexpr (std::is_trivially_destructible_v<T>)
            items[slot] = T{};
        return items[slot];
    }

private:
    [[gnu::noinline]] T& Append() { return items.emplace_back(); }
    void Reset(int slot) override { items[slot] = T{}; }

    std::vector<T> items;
};

} // namespace detail
} // namespace wb
