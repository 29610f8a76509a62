#pragma once

namespace wb::tween {

/// Standard easing curves: each maps the share of elapsed time t in [0, 1] to the share of the
/// change, 0 at t = 0 and 1 at t = 1.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InCubic, OutCubic, InBack, OutBack };

/// Overshoot of the back curves that bends them about 10 % past the ends.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

/// The curve's value at t; `overshoot` is used by the back curves only.
[[nodiscard]] float Evaluate(Ease ease, float t, float overshoot = BACK_OVERSHOOT);

} // namespace wb::tween
