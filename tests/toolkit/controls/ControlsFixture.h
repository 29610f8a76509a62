#pragma once
#include "InputEvents.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiModule.h"
#include "toolkit/controls/ControlsTypesRegistration.h"

#include <gtest/gtest.h>

/// An engine with routines, input devices and an orthographic camera at z = -10 looking along +z,
/// on a screen of 720 x 1280 pixels; frames last 1/100 s.
class ControlsFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;
    static constexpr float FRAME = 0.01f;

    ControlsFixture() {
        RegisterControlsTypes();
        engine.Module<wb::Routines>();
        engine.Module<wb::RenderModule>().SetScreenSize(WIDTH, HEIGHT);
        engine.Module<wb::UiModule>().SetScreenSize(WIDTH, HEIGHT);
        input().SetWindowSize(WIDTH, HEIGHT);
        wb::GameObject& eye = engine.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<wb::Camera>();
        camera->SetOrthographic(true);
    }

    wb::InputState& input() { return engine.Module<wb::Input>().State(); }
    void Send(const SDL_Event& e) { engine.Module<wb::Input>().HandleEvent(e); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    /// The screen point (origin bottom-left) showing a world point.
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    /// A pointer event at the screen point showing a world point.
    wb::PointerEvent At(const glm::vec3& world) const {
        wb::PointerEvent e;
        e.position = ScreenOf(world);
        return e;
    }

    wb::Engine engine{1};
    wb::Camera* camera = nullptr;
};
