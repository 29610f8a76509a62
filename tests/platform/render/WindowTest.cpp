/*
 * Drives a window on a live GL context: key events go straight to HandleEvent, a quit event
 * travels through SDL's queue into PollEvents, and sizes are read back in points and pixels. Every
 * test builds its own context and passes WB_REQUIRE_GL before it reads the window pointer.
 */
#include "GlContext.h"

#include <SDL.h>

namespace wb::render {
namespace {

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(Window, F11AndAltEnterToggleFullscreenAndOtherKeysPassThrough) {
    test::GlContext gl;
    WB_REQUIRE_GL(gl, 64, 48);
    Window& w = *gl.window;
    ASSERT_FALSE(w.Fullscreen());
    EXPECT_TRUE(w.HandleEvent(Key(SDLK_F11)));
    EXPECT_TRUE(w.Fullscreen());
    EXPECT_TRUE(w.HandleEvent(Key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(w.Fullscreen());
    EXPECT_FALSE(w.HandleEvent(Key(SDLK_RETURN)));
    SDL_Event held = Key(SDLK_F11);
    // SDL sets repeat on the key-downs it generates while a key is held. Such an event is turned
    // down, so fullscreen stays off.
    held.key.repeat = 1;
    EXPECT_FALSE(w.HandleEvent(held)) << "a held key toggles once";
    EXPECT_FALSE(w.Fullscreen());
}

TEST(Window, TheCloseRequestIsRememberedAndEventsReachTheListener) {
    test::GlContext gl;
    WB_REQUIRE_GL(gl, 64, 48);
    Window& w = *gl.window;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int forwarded = 0;
    // The comparison adds 1 for SDL_QUIT alone, so other queued events do not disturb the count.
    w.PollEvents([&](const SDL_Event& e) { forwarded += e.type == SDL_QUIT; });
    EXPECT_TRUE(w.QuitRequested());
    EXPECT_EQ(forwarded, 1);
}

TEST(Window, SizeIsReportedInPixelsAndPoints) {
    test::GlContext gl;
    WB_REQUIRE_GL(gl, 64, 48);
    Window& w = *gl.window;
    EXPECT_EQ(w.PointWidth(), 64);
    EXPECT_EQ(w.PointHeight(), 48);
    EXPECT_GE(w.PixelWidth(), 64);
    EXPECT_FLOAT_EQ(w.PixelScale(), static_cast<float>(w.PixelWidth()) / 64.0f);
    w.SetSize(100, 80);
    EXPECT_EQ(w.PointWidth(), 100);
    EXPECT_EQ(w.PointHeight(), 80);
}

} // namespace
} // namespace wb::render
