#pragma once
#include <cstdint>

/// The interface layers popups are placed under; a value is an index into the popup service's layer
/// table, and `Unknown` stands for its static popups root.
enum class UISystemLayer : std::int32_t {
    Unknown = -1,
    Layer1 = 0,
    Layer2 = 1,
    Layer3 = 2,
    Layer4 = 3,
    Layer5 = 4,
};
