/*
 * Hands out pieces by moving a pointer through a run of memory, with the owning block's address in
 * the word before each piece. A `Fill` makes itself current through a thread-local, and `TryTake`
 * creates its block at the first piece. The fill and every piece out hold one count each, and
 * whichever goes last returns all the runs together, so single pieces are never reused.
 */
#include "platform/core/Block.h"

#include "platform/core/BlockRuns.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace wb {

namespace {

constexpr std::size_t WORD = sizeof(Block*);
constexpr std::size_t LINE = 64;
/// Room of a block's first run when no copy of the same thing has told how much it takes.
constexpr std::size_t DEFAULT_ROOM = 4096 - LINE;

thread_local Block::Fill* filling = nullptr;
std::atomic<std::size_t> blocks{0};

char* AlignUp(char* p, std::size_t align) {
    const auto bits = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<char*>((bits + align - 1) & ~(align - 1));
}

Block*& WordOf(const void* piece) {
    return *reinterpret_cast<Block**>(const_cast<char*>(static_cast<const char*>(piece)) - WORD);
}

} // namespace

/// A run of memory; its pieces start a line after it.
struct Block::Chunk {
    Chunk* older;
    std::size_t room;
    [[nodiscard]] char* Begin() { return reinterpret_cast<char*>(this) + LINE; }
};

void* Block::TryTake(std::size_t bytes, std::size_t align) {
    Fill* fill = filling;
    if (!fill)
        return nullptr;
    if (!fill->block) {
        fill->block = new Block;
        blocks.fetch_add(1, std::memory_order_relaxed);
        // Counts the word and the worst alignment gap, so the first piece fits whatever the hint
        // was.
        fill->block->Grow(std::max(fill->hint ? fill->hint : DEFAULT_ROOM, bytes + align + WORD));
    }
    return fill->block->Take(bytes, align);
}

void Block::MarkLoose(void* piece) {
    WordOf(piece) = nullptr;
}

Block* Block::Holding(const void* piece) {
    return WordOf(piece);
}

std::size_t Block::Count() {
    return blocks.load(std::memory_order_relaxed);
}

void* Block::Take(std::size_t bytes, std::size_t align) {
    // At least word alignment, so that the word before the piece is aligned too.
    align = std::max(align, WORD);
    char* piece = AlignUp(next + WORD, align);
    if (piece + bytes > end) {
        // The run breaks here: the next copy, in one run, may need up to a line more to align.
        taken += LINE;
        Grow(std::max(bytes + align + WORD, DEFAULT_ROOM));
        piece = AlignUp(next + WORD, align);
    }
    // Must come before the word is written, as `Grow` poisons the whole run.
    ASAN_UNPOISON_MEMORY_REGION(piece - WORD, bytes + WORD);
    WordOf(piece) = this;
    taken += static_cast<std::size_t>(piece + bytes - next);
    next = piece + bytes;
    pieces.fetch_add(1, std::memory_order_relaxed);
    return piece;
}

void Block::Grow(std::size_t room) {
    // Rounds up to whole lines: 100 becomes 128.
    room = (room + LINE - 1) & ~(LINE - 1);
    auto* chunk = static_cast<Chunk*>(detail::TakeRun(LINE + room));
    chunk->older = chunks;
    chunk->room = room;
    chunks = chunk;
    next = chunk->Begin();
    end = next + room;
    ASAN_POISON_MEMORY_REGION(next, room);
}

void Block::Give(void* piece, std::size_t bytes) {
    // Poisoned before the count drops, since the drop may give the run away.
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(piece) - WORD, bytes + WORD);
    Drop();
}

void Block::Drop() {
    // Acquire-release lets the freeing thread see what others wrote before giving their pieces
    // back.
    if (pieces.fetch_sub(1, std::memory_order_acq_rel) == 1)
        Free();
}

void Block::Free() {
    for (Chunk* chunk = chunks; chunk;) {
        // Read first, because the link lies in the run being given back.
        Chunk* older = chunk->older;
        detail::GiveRun(chunk, LINE + chunk->room);
        chunk = older;
    }
    blocks.fetch_sub(1, std::memory_order_relaxed);
    delete this;
}

Block::Fill::Fill(std::size_t& sizeHint) : hint(sizeHint), outer(filling) {
    filling = this;
}

Block::Fill::~Fill() {
    filling = outer;
    if (!block)
        return;
    // Read before `Drop`, which may delete the block.
    hint = block->taken;
    block->Drop();
}

} // namespace wb
