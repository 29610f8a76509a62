/*
 * Checks how small pieces of memory share a block while a fill is in scope, and when that block is
 * freed. Pieces are taken through static calls that use the current fill, and are given back
 * through the block that holds them.
 */
#include "platform/core/Block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace wb {
namespace {

TEST(Block, PiecesOfOneFillShareABlockThatTheLastPieceFreesOnAnyThread) {
    // Counts are compared with this starting value, so blocks alive before the test do not matter.
    const std::size_t blocks = Block::Count();
    std::size_t hint = 0;
    void* first = nullptr;
    void* second = nullptr;
    {
        const Block::Fill fill(hint);
        first = Block::TryTake(24, 8);
        second = Block::TryTake(300, 64);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second) % 64, 0u);
        EXPECT_EQ(Block::Holding(first), Block::Holding(second));
    }
    EXPECT_EQ(Block::TryTake(24, 8), nullptr) << "no block is filled once the fill ends";
    // The ended fill has reported its use through the hint: at least 24 + 300 bytes.
    EXPECT_GE(hint, 324u);
    Block* block = Block::Holding(first);
    block->Give(first, 24);
    EXPECT_EQ(Block::Count(), blocks + 1);
    // Joined at once, so the count is read after the last piece is back.
    std::thread([&] { block->Give(second, 300); }).join();
    EXPECT_EQ(Block::Count(), blocks);
}

TEST(Block, AFillInsideAnotherHasItsOwnBlockAndGivesTheOuterOneBack) {
    std::size_t outerHint = 0;
    std::size_t innerHint = 0;
    const Block::Fill outer(outerHint);
    void* before = Block::TryTake(16, 16);
    void* inner = nullptr;
    {
        const Block::Fill fill(innerHint);
        inner = Block::TryTake(16, 16);
    }
    void* after = Block::TryTake(16, 16);
    EXPECT_NE(Block::Holding(inner), Block::Holding(before));
    EXPECT_EQ(Block::Holding(after), Block::Holding(before));
    for (void* piece : {before, inner, after})
        Block::Holding(piece)->Give(piece, 16);
}

} // namespace
} // namespace wb
