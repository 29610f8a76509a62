#pragma once

/// One point of a chart line. Points are laid out evenly by their order, so only the height value
/// places them.
struct ChartData {
    float HorizValue = 0.0f;
    float VertValue = 0.0f;
};
