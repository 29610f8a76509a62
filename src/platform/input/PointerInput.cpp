/*
 * Turns one SDL event into at most one pointer event in window pixels, scaling mouse points and
 * finger shares each by its own factor and keeping no state between calls.
 */
#include "platform/input/PointerInput.h"

#include <SDL.h>

namespace wb {

std::optional<PointerInput> DecodePointerInput(const SDL_Event& e, float pixelsPerPoint,
                                               glm::vec2 pixelSize) {
    // With 2 pixels per point, a click at (100, 50) becomes pixel (200, 100).
    const auto fromPoints = [pixelsPerPoint](int x, int y) {
        return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint;
    };
    const auto fromFinger = [&e, pixelSize](PointerInput::Kind kind) {
        // A finger at x 0.5 on a drawable area 1920 wide lands on pixel 960.
        return PointerInput{kind, true, static_cast<std::int64_t>(e.tfinger.fingerId),
                            glm::vec2(e.tfinger.x, e.tfinger.y) * pixelSize};
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Without the touch check one tap would arrive twice, as mouse and as finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return PointerInput{e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down : PointerInput::Kind::Up,
                            false, 0, fromPoints(e.button.x, e.button.y)};
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return PointerInput{PointerInput::Kind::Move, false, 0, fromPoints(e.motion.x, e.motion.y)};
    case SDL_FINGERDOWN:
        return fromFinger(PointerInput::Kind::Down);
    case SDL_FINGERMOTION:
        return fromFinger(PointerInput::Kind::Move);
    case SDL_FINGERUP:
        return fromFinger(PointerInput::Kind::Up);
    default:
        return std::nullopt;
    }
}

} // namespace wb
