#pragma once
#include <atomic>
#include <cstddef>

namespace wb {

/// Memory shared by the parts of one thing made at once (a copy of a template): its objects,
/// components and life flags are placed one after another, so a crowd member touches a few lines
/// and pages instead of pieces strewn over the heap. Every piece carries a word just before it that
/// names its block, or none for pieces its taker got elsewhere, so a piece is given back without
/// asking where it came from. A block's memory is freed once it is no longer filled and every piece
/// is back. Pieces may be given back on any thread.
class Block {
public:
    class Fill;

    /// `bytes` at `align` (a power of two, at most 64) from the block filled on this thread, or null
    /// when none is.
    [[nodiscard]] static void* TryTake(std::size_t bytes, std::size_t align);
    /// Marks memory got elsewhere, with a word's room before it, as in no block.
    static void MarkLoose(void* piece);
    /// The block `piece` lies in, or null when it was marked loose.
    [[nodiscard]] static Block* Holding(const void* piece);
    /// Gives one piece of `bytes` back; the last one frees the block.
    void Give(void* piece, std::size_t bytes);

    /// Blocks holding memory now, on every thread.
    [[nodiscard]] static std::size_t Count();

    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

private:
    struct Chunk;
    Block() = default;
    ~Block() = default;
    void* Take(std::size_t bytes, std::size_t align);
    void Grow(std::size_t room);
    void Drop();
    void Free();

    std::atomic<std::size_t> pieces{1}; ///< pieces out, and one while filled
    Chunk* chunks = nullptr;            ///< newest first
    char* next = nullptr;
    char* end = nullptr;
    std::size_t taken = 0; ///< bytes the pieces needed, as one run
};

/// While one lives, pieces taken on this thread come from one new block, made at the first piece.
/// A fill inside another makes a block of its own and gives the outer one back its place at the end.
class Block::Fill {
public:
    /// The block starts with room for `sizeHint` bytes (a default when 0); at the end `sizeHint`
    /// becomes the bytes it took, so the next copy of the same thing takes one run of memory.
    explicit Fill(std::size_t& sizeHint);
    ~Fill();
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

private:
    friend class Block;
    std::size_t& hint;
    Block* block = nullptr;
    Fill* outer;
};

} // namespace wb
