/*
 * Maps a share of time to a share of change by a closed formula per curve. It keeps no state and
 * does not clamp t, so callers keep it in [0, 1].
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace wb::tween {

namespace {
constexpr float HALF_PI = 1.57079632679f;
constexpr float PI = 3.14159265359f;
} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Runs from -1 to 0, so the Out curves reuse the In polynomials, turned about the end point.
    const float u = t - 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
        return std::sin(t * HALF_PI);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * PI));
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return u * u * u + 1.0f;
    case Ease::InBack:
        // Dips below 0 early on: t = 0.5 with overshoot 1.70158 gives 0.25 * (1.35079 - 1.70158),
        // about -0.088.
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack:
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    return t;
}

} // namespace wb::tween
