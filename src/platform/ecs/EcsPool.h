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
    explicit EcsPoolBase(int bit) : bit(bit) {}
    virtual ~EcsPoolBase() = default;
    EcsPoolBase(const EcsPoolBase&) = delete;
    EcsPoolBase& operator=(const EcsPoolBase&) = delete;

    /// This pool's bit in the world's per-entity record masks.
    [[nodiscard]] int Bit() const { return bit; }
    /// Slot of the entity's record, or -1 when it has none.
    [[nodiscard]] int SlotOf(int entity) const {
        return entity < static_cast<int>(slotOf.size()) ? slotOf[entity] : -1;
    }
    /// Number of slots ever used; `OwnerOf` tells which hold a record.
    [[nodiscard]] int SlotCount() const { return static_cast<int>(ownerOf.size()); }
    /// Entity whose record is in the slot, or -1 for a free slot.
    [[nodiscard]] int OwnerOf(int slot) const { return ownerOf[slot]; }

    /// Resets the entity's record and frees its slot. A deferred slot is not handed out again
    /// until `ReleaseDeferred`, so a locked filter that still lists the entity reads a blank record,
    /// never a newcomer's.
    void Remove(int entity, bool deferSlot);
    void ReleaseDeferred();

    /// Filters whose include (exclude) list names this type; the world keeps them current.
    std::vector<EcsFilterBase*> including;
    std::vector<EcsFilterBase*> excluding;

protected:
    /// Slot for a new record of the entity; equals the old `SlotCount()` when the array must grow.
    int Acquire(int entity, int entityCapacity);
    virtual void Reset(int slot) = 0;

private:
    int bit;
    std::vector<int32_t> slotOf;
    std::vector<int32_t> ownerOf;
    std::vector<int32_t> freeSlots;
    std::vector<int32_t> deferredSlots;
};

template <class T> class EcsPool final : public EcsPoolBase {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "records are plain values: default-constructible and assignable");

public:
    using EcsPoolBase::EcsPoolBase;

    [[nodiscard]] T& Item(int slot) { return items[slot]; }

    /// Attaches a value-initialised record; the entity must not have one yet.
    T& Add(int entity, int entityCapacity) {
        const int slot = Acquire(entity, entityCapacity);
        if (slot == static_cast<int>(items.size()))
            items.emplace_back();
        return items[slot];
    }

private:
    // Removed records are blanked at once so handles and strings they hold are released.
    void Reset(int slot) override { items[slot] = T{}; }

    std::vector<T> items;
};

} // namespace detail
} // namespace wb
