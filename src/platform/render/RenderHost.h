#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace wb {

class Engine;

/// What the program's main loop holds to show the engine's scene: the window (or none), the renderer
/// on it, and the engine's render module wired to both. The engine must outlive the host.
///
///     auto host = RenderHost::Open(engine, settings);   // null: no display, run headless
///     while (!host->QuitRequested()) {
///         host->PollEvents(forwardToInput);
///         engine.Frame(dt);                              // step 6 draws
///         host->Present();
///     }
class RenderHost {
public:
    /// Opens a window and draws the engine's cameras into it; null (reason logged) when it cannot.
    [[nodiscard]] static std::unique_ptr<RenderHost> Open(Engine& engine,
                                                          const render::WindowSettings& settings);
    /// No window and a null device: the same CPU work per frame, nothing drawn (benchmarks, checks).
    [[nodiscard]] static std::unique_ptr<RenderHost> Headless(Engine& engine, int width, int height);
    ~RenderHost();
    RenderHost(const RenderHost&) = delete;
    RenderHost& operator=(const RenderHost&) = delete;

    /// Window events (close, resize, Alt+Enter / F11), each passed on to `forward` too; keeps the
    /// cameras' screen size in step with the window.
    void PollEvents(const std::function<void(const SDL_Event&)>& forward = {});
    [[nodiscard]] bool QuitRequested() const { return window && window->QuitRequested(); }
    /// Shows the frame the engine drew.
    void Present();
    /// Writes the frame the engine drew (call after Engine::Frame, before Present) as a PNG.
    bool SaveScreenshot(const std::string& path);

    /// The window, or null when headless.
    [[nodiscard]] render::Window* GetWindow() const { return window.get(); }
    [[nodiscard]] render::Renderer& GetRenderer() const { return *renderer; }

private:
    RenderHost(Engine& engine, std::unique_ptr<render::Window> window,
               std::unique_ptr<render::IRenderDevice> device, int width, int height);

    Engine& engine;
    std::unique_ptr<render::Window> window;
    std::unique_ptr<render::Renderer> renderer;
};

} // namespace wb
