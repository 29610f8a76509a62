/*
 * Checks the easing curves that map a tween's progress from 0 to 1 onto how far its value has
 * moved. A table pins each curve at points that can be worked out by hand, and a second test
 * checks that all of them start at 0 and end at 1. The back curves leave that range on the way,
 * and their overshoot sets by how much.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace wb::tween {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float overshoot;
    float t;
    float expected;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtKnownPoints, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
}

// The sine cases are simple angles: a third of out-sine is sin 30° = 0.5, and half of in-sine is 1
// - cos 45° = 0.2929. With overshoot 1 in-back is 2t³ - t², giving 0 at one half and -1/27 =
// -0.0370 at one third; out-back is its mirror image.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseAtKnownPoints,
    ::testing::Values(EaseCase{"LinearHalf", Ease::Linear, BACK_OVERSHOOT, 0.5f, 0.5f},
                      EaseCase{"InSineHalf", Ease::InSine, BACK_OVERSHOOT, 0.5f, 0.29289322f},
                      EaseCase{"OutSineThird", Ease::OutSine, BACK_OVERSHOOT, 1.0f / 3.0f, 0.5f},
                      EaseCase{"InOutSineQuarter", Ease::InOutSine, BACK_OVERSHOOT, 0.25f, 0.14644661f},
                      EaseCase{"InQuadHalf", Ease::InQuad, BACK_OVERSHOOT, 0.5f, 0.25f},
                      EaseCase{"OutQuadHalf", Ease::OutQuad, BACK_OVERSHOOT, 0.5f, 0.75f},
                      EaseCase{"InCubicHalf", Ease::InCubic, BACK_OVERSHOOT, 0.5f, 0.125f},
                      EaseCase{"OutCubicHalf", Ease::OutCubic, BACK_OVERSHOOT, 0.5f, 0.875f},
                      // Out-back with overshoot 1.0 is back at the end value half way and peaks
                      // 3.7 % past it at t = 2/3; the common 1.70158 is 8.8 % past it half way.
                      EaseCase{"OutBackOneHalf", Ease::OutBack, 1.0f, 0.5f, 1.0f},
                      EaseCase{"OutBackOnePeak", Ease::OutBack, 1.0f, 2.0f / 3.0f, 1.0370370f},
                      EaseCase{"OutBackCommonHalf", Ease::OutBack, BACK_OVERSHOOT, 0.5f, 1.0876975f},
                      EaseCase{"InBackOneHalf", Ease::InBack, 1.0f, 0.5f, 0.0f},
                      EaseCase{"InBackOneDip", Ease::InBack, 1.0f, 1.0f / 3.0f, -0.0370370f},
                      EaseCase{"InBackCommonHalf", Ease::InBack, BACK_OVERSHOOT, 0.5f, -0.0876975f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                      Ease::InCubic, Ease::OutCubic, Ease::InBack, Ease::OutBack}) {
        // The overshoot may bend only the middle of a curve, so the ends must hold for either
        // value.
        for (float overshoot : {1.0f, BACK_OVERSHOOT}) {
            EXPECT_NEAR(Evaluate(ease, 0.0f, overshoot), 0.0f, 1e-6f) << static_cast<int>(ease);
            EXPECT_NEAR(Evaluate(ease, 1.0f, overshoot), 1.0f, 1e-6f) << static_cast<int>(ease);
        }
    }
}

} // namespace
} // namespace wb::tween
