/*
 * Sets up an engine whose render module draws into a recording device, with helpers that build
 * small scenes and run frames. A test creates a camera and objects, calls Step, and then inspects
 * the device or the renderer. The module only borrows the renderer, so the fixture attaches it on
 * construction and detaches it before it is destroyed.
 */
#pragma once
#include "RecordingDevice.h"
#include "support/LogRecorder.h"

#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderRegistration.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace wb::test {

/// An engine whose render module draws into a recording device on an 800 x 600 screen.
class RenderSceneFixture : public testing::Test {
protected:
    RenderSceneFixture() {
        auto d = std::make_unique<RecordingDevice>();
        device = d.get();
        renderer = std::make_unique<render::Renderer>(std::move(d));
        Module().SetRenderer(renderer.get());
        Module().SetScreenSize(800, 600);
    }
    // Members are destroyed in reverse order, so the renderer goes before the engine. Detaching it
    // here keeps the module from holding a dangling pointer while the engine shuts down.
    ~RenderSceneFixture() override { Module().SetRenderer(nullptr); }

    RenderModule& Module() { return engine.Module<RenderModule>(); }
    render::MeshId Mesh(const char* name) const { return renderer->FindMesh(name); }

    /// A camera high above (0, 0, 0) looking straight down, orthographic, showing 40 units up the screen.
    Camera& TopDownCamera(float orthographicSize = 20.0f) {
        GameObject& o = engine.CreateObject("Camera");
        o.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        o.GetTransform().SetRotation(math::Euler(90.0f, 0.0f, 0.0f));
        Camera& c = o.AddComponent<Camera>();
        c.SetOrthographic(true);
        // This is half the visible height: 20 shows 40 units vertically and, on the 800 x 600
        // screen, about 53 across.
        c.SetOrthographicSize(orthographicSize);
        return c;
    }

    /// A figure: a capsule body with a blob shadow and a sphere head as a child.
    GameObject& Figure(const glm::vec3& at) {
        GameObject& body = engine.CreateObject("Figure");
        // The given point is on the ground, and the body's centre is one unit above it.
        body.GetTransform().SetPosition(at + glm::vec3(0.0f, 1.0f, 0.0f));
        body.AddComponent<MeshRenderer>("Capsule", Color{0.3f, 0.6f, 0.3f, 1.0f}).SetCastShadow(true);
        GameObject& head = engine.CreateObject("Head", &body.GetTransform());
        // Relative to the body, so the head ends up 1.0 + 1.2 = 2.2 above the given point and
        // follows when the body moves.
        head.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
        head.AddComponent<MeshRenderer>("Sphere", Color{0.8f, 0.7f, 0.6f, 1.0f});
        return body;
    }

    // Returns the effect with its default settings, so a test can change them before it runs the
    // first frame.
    ParticleEffect& Effect(const glm::vec3& at) {
        GameObject& o = engine.CreateObject("Effect");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<ParticleEffect>();
    }

    /// Runs frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.0f / 60.0f);
    }

    Engine engine{7};
    RecordingDevice* device = nullptr;
    // Owns the device that the pointer above refers to.
    std::unique_ptr<render::Renderer> renderer;
};

} // namespace wb::test
