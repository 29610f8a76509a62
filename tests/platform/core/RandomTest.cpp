/*
 * Checks the bounds and repeatability of the random number source under fixed seeds, so a failing
 * draw can be reproduced by running the test again.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace wb {

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Draws lie in -2 to 2, so five distinct values mean none was missed.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(rng.Range(4, 4), 4) << "an empty range gives its minimum";
}

TEST(Random, FloatRangeStaysInsideClosedRange) {
    Random rng(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = rng.Range(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
    }
}

TEST(Random, SameSeedGivesSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

} // namespace wb
