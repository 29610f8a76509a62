#include "platform/core/Liveness.h"

#include "platform/core/Block.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace wb::detail {

namespace {

/// A flag with its shared count and the word naming it as in no block: two to a cache line.
constexpr std::size_t SLOT_BYTES = 32;
constexpr std::size_t WORD = sizeof(void*);
/// Room before a flag too big for a slot, which keeps the heap's alignment.
constexpr std::size_t LOOSE_ROOM = alignof(std::max_align_t);

bool InSlot(std::size_t bytes, std::size_t align) {
    return bytes <= SLOT_BYTES - WORD && align <= WORD;
}

constexpr std::size_t SLOTS_PER_CHUNK = 2048;

union Slot {
    Slot* nextFree;
    alignas(16) unsigned char bytes[SLOT_BYTES];
};

/// Hands out slots from chunks it keeps for good, the last freed first, so the flags of a new
/// object's parts fill the places the last dead one left, close together.
class LifeFlagPool {
public:
    void* Allocate() {
        const std::lock_guard lock(mutex);
        if (Slot* slot = freeSlots) {
            freeSlots = slot->nextFree;
            return slot;
        }
        if (next == end) {
            chunks.push_back(std::make_unique<Slot[]>(SLOTS_PER_CHUNK));
            next = chunks.back().get();
            end = next + SLOTS_PER_CHUNK;
        }
        return next++;
    }
    void Free(void* p) {
        const std::lock_guard lock(mutex);
        Slot* slot = static_cast<Slot*>(p);
        slot->nextFree = freeSlots;
        freeSlots = slot;
    }

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<Slot[]>> chunks;
    Slot* freeSlots = nullptr;
    Slot* next = nullptr;
    Slot* end = nullptr;
};

LifeFlagPool& Pool() {
    // Never destroyed: watches held by other statics may be let go of after it would be.
    static auto* pool = new LifeFlagPool;
    return *pool;
}

} // namespace

void* AllocateLifeFlag(std::size_t bytes, std::size_t align) {
    if (void* flag = Block::TryTake(bytes, align))
        return flag;
    char* flag = InSlot(bytes, align) ? static_cast<char*>(Pool().Allocate()) + WORD
                                      : static_cast<char*>(::operator new(bytes + LOOSE_ROOM)) + LOOSE_ROOM;
    Block::MarkLoose(flag);
    return flag;
}

void FreeLifeFlag(void* flag, std::size_t bytes, std::size_t align) {
    if (Block* block = Block::Holding(flag))
        block->Give(flag, bytes);
    else if (InSlot(bytes, align))
        Pool().Free(static_cast<char*>(flag) - WORD);
    else
        ::operator delete(static_cast<char*>(flag) - LOOSE_ROOM);
}

} // namespace wb::detail
