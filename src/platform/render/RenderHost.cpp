/*
 * Ties a window, the renderer that draws for it and the engine's RenderModule together for the
 * main loop. Both factories end in one constructor, which lends the module a raw pointer to the
 * renderer and tells it the screen size; the destructor withdraws that pointer before freeing the
 * renderer. Without a window, polling and presenting do nothing.
 */
#include "platform/render/RenderHost.h"

#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/render/NullDevice.h"
#include "platform/render/RenderModule.h"

namespace wb {

std::unique_ptr<RenderHost> RenderHost::Open(Engine& engine, const render::WindowSettings& settings) {
    auto window = render::Window::Create(settings);
    if (!window)
        return nullptr;
    auto device = window->TakeDevice();
    // Read before the return below, which moves the window away in the same call.
    const int w = window->PixelWidth();
    const int h = window->PixelHeight();
    // The constructor is private, so no make_unique.
    return std::unique_ptr<RenderHost>(new RenderHost(engine, std::move(window), std::move(device), w, h));
}

std::unique_ptr<RenderHost> RenderHost::Headless(Engine& engine, int width, int height) {
    return std::unique_ptr<RenderHost>(
        new RenderHost(engine, nullptr, std::make_unique<render::NullDevice>(), width, height));
}

RenderHost::RenderHost(Engine& e, std::unique_ptr<render::Window> w,
                       std::unique_ptr<render::IRenderDevice> device, int width, int height)
    : engine(e), window(std::move(w)), renderer(std::make_unique<render::Renderer>(std::move(device))) {
    auto& module = engine.Module<RenderModule>();
    module.SetRenderer(renderer.get());
    module.SetScreenSize(width, height);
}

RenderHost::~RenderHost() {
    // The engine may no longer have the module, or another renderer may have taken this one's
    // place; just our own pointer is withdrawn.
    if (auto* module = engine.FindModule<RenderModule>(); module && module->GetRenderer() == renderer.get())
        module->SetRenderer(nullptr);
    renderer.reset(); // its GL objects go while the window's context lives
    window.reset();
}

void RenderHost::PollEvents(const std::function<void(const SDL_Event&)>& forward) {
    if (!window)
        return;
    window->PollEvents(forward);
    // Done on each poll, so a resize reaches the module before the next frame is drawn.
    engine.Module<RenderModule>().SetScreenSize(window->PixelWidth(), window->PixelHeight());
}

void RenderHost::Present() {
    if (window)
        window->Present();
}

bool RenderHost::SaveScreenshot(const std::string& path) {
    render::Image image;
    if (!renderer->Capture(image)) {
        log::Error("Screenshot: nothing was drawn to capture for {0}", path);
        return false;
    }
    return render::SavePng(image, path);
}

} // namespace wb
