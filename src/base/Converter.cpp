/*
 * Helpers that blend angles across the 0/360 seam and format seconds as a clock text.
 */
#include "base/Converter.h"

#include <cstdio>

// From 350 to 10 with k 0.5, a2 becomes 370 and the result is 360, not 180.
float Converter::GetNearestAngle(float a1, float a2, float k) {
    if (a1 < 0.0f)
        a1 += 360.0f;
    if (a2 < 0.0f)
        a2 += 360.0f;
    // Exactly 180 on either side takes neither shortcut.
    if (a1 < 180.0f && a2 > 180.0f && a1 + (360.0f - a2) < 180.0f)
        a2 -= 360.0f;
    else if (a1 > 180.0f && a2 < 180.0f && a2 + (360.0f - a1) < 180.0f)
        a2 += 360.0f;
    return a1 + (a2 - a1) * k;
}

std::string Converter::SecondsToTimeString(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
