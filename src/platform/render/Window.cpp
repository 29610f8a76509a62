/*
 * Opens an SDL window with an OpenGL context and a render device, and looks after its events,
 * size, fullscreen state and frame pacing. Create() works in a fixed order: video driver, SDL
 * video, window and context, then vsync and device, which need the context. If a step fails it
 * returns null and the destructor undoes what was done. The device is handed over once through
 * TakeDevice(); after that the window polls events and presents frames.
 */
#include "platform/render/Window.h"

#include "platform/core/Log.h"
#include "platform/render/gl/GlDevice.h"

#include <SDL.h>

#include <cstdlib>

namespace wb::render {

namespace {

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL reads these attributes when it creates the window and context, so they must be set before
// both. The reset drops what an earlier attempt asked for.
void SetContextAttributes(const WindowSettings& s, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        s.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, s.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

} // namespace

bool Window::DisplayAvailable() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

std::unique_ptr<Window> Window::Create(const WindowSettings& asked) {
    WindowSettings settings = asked;
#ifdef __EMSCRIPTEN__
    // A browser draws with WebGL 2, which is OpenGL ES 3.0, and without multisampling, which a
    // phone's fill rate pays for.
    settings.gles = true;
    settings.samples = 0;
#endif
    if (!DisplayAvailable()) {
        if (!settings.offscreenWithoutDisplay) {
            log::Warning("Window: no display");
            return nullptr;
        }
        // SDL picks its video driver when the subsystem starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Warning("Window: cannot start SDL video: {0}", SDL_GetError());
        return nullptr;
    }
    // Made only after SDL video has started, because the destructor always shuts that subsystem
    // down.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL;
#ifndef __EMSCRIPTEN__
    // A page draws at its own CSS pixels, which the browser scales to the screen: a phone at three
    // pixels per point would otherwise fill nine times as many.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    flags |= settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // Multisampling is a nicety: some drivers (and offscreen surfaces) refuse it, so retry without.
    for (int samples : {settings.samples, 0}) {
        SetContextAttributes(settings, samples);
        w->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
        if (w->window)
            w->context = SDL_GL_CreateContext(w->window);
        // Stops on success or after the try without multisampling; if 0 samples were asked for,
        // there is just one try. Otherwise the window goes too, since its pixel format was chosen
        // with the refused samples.
        if (w->context || samples == 0)
            break;
        SDL_DestroyWindow(w->window);
        w->window = nullptr;
    }
    if (!w->window || !w->context) {
        log::Warning("Window: cannot open an OpenGL {0} window: {1}", settings.gles ? "ES 3.0" : "3.3 core",
                     SDL_GetError());
        return nullptr; // the destructor releases what was made
    }
    w->gles = settings.gles;
    w->fullscreen = settings.fullscreen;
    w->frameCap = settings.frameCap;
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    w->SetVsync(settings.vsync);
    w->RefreshSize();
    w->device = gl::CreateDevice(SDL_GL_GetProcAddress, settings.gles);
    if (!w->device)
        return nullptr;
    log::Info("Window: {0} x {1} pixels", w->pixelWidth, w->pixelHeight);
    // Gives the frame cap a starting point for the first Present().
    w->lastPresent = SDL_GetPerformanceCounter();
    return w;
}

// The device goes before the context, so any GL calls it makes while closing still have one.
Window::~Window() {
    device.reset();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Leaves this window's pointer null, so a second call returns null.
std::unique_ptr<IRenderDevice> Window::TakeDevice() {
    return std::move(device);
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& forward) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window acts first, so its sizes are already up to date when the callback sees a
        // resize. The result is not used: the callback gets every event, including the fullscreen
        // keys.
        HandleEvent(e);
        if (forward)
            forward(e);
    }
}

// Returns true only when the event switched fullscreen. F11 or Alt+Enter does that, and key
// repeats are ignored so that holding the key does not flip it back and forth.
bool Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quitRequested = true;
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            RefreshSize();
        return false;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (e.key.repeat == 0 && (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))) {
            ToggleFullscreen();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    WaitForFrameCap();
}

// Runs only without vsync, which already paces the swap. A cap of 60 makes the next frame due 1/60
// second after the last recorded present.
void Window::WaitForFrameCap() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    if (!vsync && frameCap > 0) {
        const Uint64 due = lastPresent + frequency / static_cast<Uint64>(frameCap);
        for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
            const Uint64 msLeft = (due - now) * 1000 / frequency;
            // Sleeps one millisecond less than what is left, as a sleep may run over, and spins
            // through the rest: with 5 ms left it sleeps 4.
            if (msLeft > 1)
                SDL_Delay(static_cast<Uint32>(msLeft - 1));
        }
    }
    // Takes the real time and not the due time, so a late frame is not made up for by shorter ones
    // after it.
    lastPresent = SDL_GetPerformanceCounter();
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning("Window: cannot switch fullscreen: {0}", SDL_GetError());
        return;
    }
    // Changed only once SDL has accepted the switch, so the flag keeps matching the window after a
    // failure.
    fullscreen = on;
    RefreshSize();
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
    RefreshSize();
}

// Returns whether the request was met. If the driver refuses, vsync stays false and the frame cap
// applies instead.
bool Window::SetVsync(bool on) {
    vsync = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on)
        SDL_GL_SetSwapInterval(0);
    return vsync == on;
}

// The size in points and the size in pixels differ on a high-density screen, so both are read
// together.
void Window::RefreshSize() {
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
}

// 2880 pixels across 1440 points give 2; a width of zero gives 1 and avoids the division.
float Window::PixelScale() const {
    return pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
}

// Falls back to 96 when SDL cannot name the display or gives no usable density.
float Window::Dpi() const {
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.0f)
        return 96.0f;
    return ddpi;
}

} // namespace wb::render
