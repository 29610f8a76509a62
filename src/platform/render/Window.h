#pragma once
#include "platform/render/IRenderDevice.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace wb::render {

/// How the window starts.
struct WindowSettings {
    std::string title = "Wavebreak";
    /// Size of the window in screen points (pixels times the display's scale on high-DPI screens).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    /// Wait for the display's refresh at each Present; when off, Present caps the rate at `frameCap`.
    bool vsync = true;
    /// Frames per second when vsync is off; 0 leaves the rate free.
    int frameCap = 60;
    /// Multisampling samples (0 for none); dropped when the driver refuses it.
    int samples = 4;
    /// Never shown (tests and screenshots).
    bool hidden = false;
    /// With no display, draw into SDL's offscreen surface instead of failing (screenshots, pixel tests).
    bool offscreenWithoutDisplay = false;
    /// Ask for an OpenGL ES 3.0 context instead of desktop OpenGL 3.3 core.
    bool gles = false;

    /// A window that is never shown, draws offscreen when there is no display, and runs as fast as it
    /// can without multisampling (tests, benchmarks): exact colours, no waiting.
    static WindowSettings Offscreen(int width, int height) {
        WindowSettings s;
        s.width = width;
        s.height = height;
        s.hidden = true;
        s.offscreenWithoutDisplay = true;
        s.samples = 0;
        s.vsync = false;
        s.frameCap = 0;
        return s;
    }
};

/// An SDL2 window with an OpenGL 3.3 core (or GLES 3.0) context and its render device.
/// Alt+Enter and F11 toggle fullscreen; the close button asks to quit.
class Window {
public:
    /// Whether a display is there to open a window on (X11 or Wayland, or a video driver named in
    /// SDL_VIDEODRIVER).
    [[nodiscard]] static bool DisplayAvailable();
    /// Opens the window and its context; null, with the reason logged, when that is impossible.
    [[nodiscard]] static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The GL device of this window's context; the renderer takes it over. Null after the first call.
    [[nodiscard]] std::unique_ptr<IRenderDevice> TakeDevice();

    /// Reads every pending SDL event: the window handles its own (close, resize, fullscreen keys)
    /// and passes each event, its own included, to `forward` (input).
    void PollEvents(const std::function<void(const SDL_Event&)>& forward = {});
    /// Handles one event the caller polled itself; true when it was a fullscreen toggle key.
    bool HandleEvent(const SDL_Event& event);
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    /// Shows the frame drawn since the last call; waits for vsync or the frame cap.
    void Present();

    void SetFullscreen(bool on);
    [[nodiscard]] bool Fullscreen() const { return fullscreen; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen); }
    /// Size in screen points (windowed).
    void SetSize(int width, int height);
    /// Turns vsync on or off; false when the driver refused it (the frame cap then applies).
    bool SetVsync(bool on);
    [[nodiscard]] bool Vsync() const { return vsync; }
    void SetFrameCap(int framesPerSecond) { frameCap = framesPerSecond; }

    /// Drawable size in pixels (what the renderer draws into).
    [[nodiscard]] int PixelWidth() const { return pixelWidth; }
    [[nodiscard]] int PixelHeight() const { return pixelHeight; }
    /// Window size in screen points (what mouse events are measured in).
    [[nodiscard]] int PointWidth() const { return pointWidth; }
    [[nodiscard]] int PointHeight() const { return pointHeight; }
    /// Pixels per screen point (2 on a typical high-DPI screen).
    [[nodiscard]] float PixelScale() const;
    /// Dots per inch of the window's display (96 when unknown).
    [[nodiscard]] float Dpi() const;
    [[nodiscard]] bool IsGles() const { return gles; }
    [[nodiscard]] SDL_Window* Native() const { return window; }

private:
    Window() = default;
    void RefreshSize();
    void WaitForFrameCap();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<IRenderDevice> device;
    bool quitRequested = false;
    bool fullscreen = false;
    bool vsync = false;
    bool gles = false;
    int frameCap = 60;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int pointWidth = 0;
    int pointHeight = 0;
    std::uint64_t lastPresent = 0; // performance counter ticks
};

} // namespace wb::render
