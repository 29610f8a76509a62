#pragma once
#include "platform/render/RenderTypes.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <vector>

union SDL_Event;

namespace wb {
class RenderHost;
}

namespace wb::app {

/// Shows the interface toolkit's canvases in the window: feeds it the window size and the pointer,
/// draws its quads (and the floating joystick) over the world, and tells the joystick which presses
/// land on buttons.
class InterfaceView {
public:
    InterfaceView(Engine& engine, RenderHost& host, const std::filesystem::path& assets);
    ~InterfaceView();
    InterfaceView(const InterfaceView&) = delete;
    InterfaceView& operator=(const InterfaceView&) = delete;

    /// Mouse button 1, fingers and focus loss, in the window's pixels.
    void HandleEvent(const SDL_Event& event);

private:
    void Draw();
    void DrawJoysticks();
    render::TextureId TextureFor(int uiTexture);

    Engine& engine;
    RenderHost& host;
    int hook = 0;
    render::TextureId atlasTexture = 0;
    int atlasVersion = -1;
    struct SpriteTexture {
        render::TextureId id = 0;
        int version = -1;
    };
    std::vector<SpriteTexture> sprites;
};

} // namespace wb::app
