#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace wb::test {

/// A hidden window (SDL's offscreen surface when there is no display) with a renderer on its
/// GL context. Tests skip when no context can be made.
struct GlContext {
    std::unique_ptr<render::Window> window;
    std::unique_ptr<render::Renderer> renderer;

    /// False when no window could be opened. A window whose GL set-up fails (a shader that does not
    /// build) is a fault, not a reason to skip: it is reported as a failure.
    bool Open(int width, int height, bool gles = false) {
        LogRecorder log;
        render::WindowSettings s = render::WindowSettings::Offscreen(width, height);
        s.gles = gles;
        window = render::Window::Create(s);
        EXPECT_EQ(log.Count(log::Level::Error), 0) << "the GL back end failed to set up: " << Errors(log);
        if (!window)
            return false;
        renderer = std::make_unique<render::Renderer>(window->TakeDevice());
        return true;
    }

    static std::string Errors(const LogRecorder& log) {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level == log::Level::Error)
                out += line.text + "\n";
        return out;
    }

    ~GlContext() {
        renderer.reset(); // GL objects go while the context lives
        window.reset();
    }
};

} // namespace wb::test

#define WB_REQUIRE_GL(context, w, h, ...)                                                                    \
    if (!(context).Open(w, h, ##__VA_ARGS__))                                                                \
    GTEST_SKIP() << "no OpenGL context can be created here"
