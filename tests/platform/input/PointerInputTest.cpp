/*
 * Feeds hand-made SDL events to DecodePointerInput and checks what comes back: a down, move or up
 * at a position in window pixels, or nothing. Mouse coordinates arrive in window points and are
 * multiplied by the scale, while finger coordinates arrive as shares of the window and are
 * multiplied by its pixel size. Two helpers build the raw events, and each test runs a table of
 * them through the decoder.
 */
#include "platform/input/PointerInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace wb {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member filled has to match the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A window of 400 × 300 points drawn at 2 pixels per point.
constexpr float SCALE = 2.0f;
constexpr glm::vec2 PIXELS{800.0f, 600.0f};

TEST(PointerInput, MouseInPointsAndFingersInSharesBecomeWindowPixels) {
    struct Case {
        SDL_Event event;
        PointerInput::Kind kind;
        bool finger;
        glm::vec2 pixel;
    };
    const Case cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), PointerInput::Kind::Down, false, {20, 40}},
        {Mouse(SDL_MOUSEMOTION, 11, 21), PointerInput::Kind::Move, false, {22, 42}},
        {Mouse(SDL_MOUSEBUTTONUP, 12, 22), PointerInput::Kind::Up, false, {24, 44}},
        {Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7), PointerInput::Kind::Down, true, {400, 150}},
        {Finger(SDL_FINGERMOTION, 1.0f, 1.0f, 7), PointerInput::Kind::Move, true, {800, 600}},
        {Finger(SDL_FINGERUP, 0.0f, 0.0f, 7), PointerInput::Kind::Up, true, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodePointerInput(c.event, SCALE, PIXELS);
        ASSERT_TRUE(decoded.has_value()) << c.event.type;
        EXPECT_EQ(decoded->kind, c.kind) << c.event.type;
        EXPECT_EQ(decoded->finger, c.finger) << c.event.type;
        EXPECT_EQ(decoded->fingerId, c.finger ? 7 : 0) << c.event.type;
        EXPECT_EQ(decoded->pixel, c.pixel) << c.event.type;
    }
}

TEST(PointerInput, TouchCopiesOtherButtonsAndOtherEventsCarryNoPointer) {
    // SDL repeats touches as mouse events marked SDL_TOUCH_MOUSEID; decoding them too would report
    // one touch twice. The last entry borrows the Finger helper just to carry a key event's type.
    const SDL_Event ignored[] = {
        Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEMOTION, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT),
        Finger(SDL_KEYDOWN, 0, 0, 0),
    };
    for (const SDL_Event& e : ignored)
        EXPECT_FALSE(DecodePointerInput(e, SCALE, PIXELS).has_value()) << e.type;
}

} // namespace
} // namespace wb
