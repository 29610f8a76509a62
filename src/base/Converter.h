#pragma once
#include <string>

struct Converter {
    /// The angle (degrees) the fraction `k` of the way from `a1` to `a2`, the shorter way round.
    /// Each input below 0 is wrapped once; `k` is not clamped and the result is not wrapped, so it
    /// may lie below 0 or at 360 and above.
    [[nodiscard]] static float GetNearestAngle(float a1, float a2, float k);
    /// Minutes (at least two digits), a colon and seconds (two digits): 75 gives 01:15, 3725 62:05.
    [[nodiscard]] static std::string SecondsToTimeString(int seconds);
};
