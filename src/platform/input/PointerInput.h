#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

union SDL_Event;

namespace wb {

/// A press, move or release of a pointer, in window pixels (origin at the top left, y down).
struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    /// A finger of a touch screen; otherwise the mouse.
    bool finger = false;
    /// SDL's id of the finger; 0 for the mouse.
    std::int64_t fingerId = 0;
    glm::vec2 pixel{0.0f};
};

/// The pointer event an SDL event carries: the left mouse button and mouse moves, or a finger.
/// SDL's mouse copies of touches are left out (the finger events carry them), as are the other
/// mouse buttons. Mouse events come in points (`pixelsPerPoint`), fingers as shares of the
/// window's drawable area (`pixelSize`).
[[nodiscard]] std::optional<PointerInput> DecodePointerInput(const SDL_Event& event, float pixelsPerPoint,
                                                             glm::vec2 pixelSize);

} // namespace wb
