#include "base/Converter.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct NearestAngleCase {
    float a1, a2, k, expected;
};

class NearestAngle : public ::testing::TestWithParam<NearestAngleCase> {};

TEST_P(NearestAngle, BlendsTheShorterWayRound) {
    const NearestAngleCase c = GetParam();
    EXPECT_NEAR(Converter::GetNearestAngle(c.a1, c.a2, c.k), c.expected, 1e-4f)
        << c.a1 << " -> " << c.a2 << " at " << c.k;
}

INSTANTIATE_TEST_SUITE_P(Examples, NearestAngle,
                         ::testing::Values(NearestAngleCase{10, 350, 0.5f, 0},    // across 0, result at 0
                                           NearestAngleCase{350, 10, 0.25f, 355}, // across 0 the other way
                                           NearestAngleCase{90, 180, 0.5f, 135},  // no wrap needed
                                           NearestAngleCase{180, 350, 0.5f, 265}, // exactly 180: no shortcut
                                           NearestAngleCase{-90, 0, 0.5f, 315}, // a negative input wraps once
                                           NearestAngleCase{10, 350, 0.75f, -5}, // the result is not wrapped
                                           NearestAngleCase{0, 90, 2.0f, 180})); // k is not clamped

TEST(SecondsToTimeString, ShowsMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {75, "01:15"}, {3725, "62:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Converter::SecondsToTimeString(seconds), text) << seconds;
}

} // namespace
