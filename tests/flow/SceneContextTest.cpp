/*
 * Fills some fields of a SceneContext and reads everything back through ISceneContext: set fields
 * give the same objects, unset ones give null, and a destroyed object is no longer reported.
 */
#include "flow/SceneContext.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneContext, ReturnsExactlyTheHandlesSetOnItAndEmptyOnesEmpty) {
    wb::Engine engine{1};
    auto& context = engine.CreateObject("Startup").AddComponent<SceneContext>();
    wb::GameObject& rig = engine.CreateObject("CameraRig");
    auto& camera = engine.CreateObject("Camera", &rig.GetTransform()).AddComponent<wb::Camera>();
    auto& joystick = engine.CreateObject("Joystick").AddComponent<wb::Joystick>();
    context.cameraRoot = &rig.GetTransform();
    context.camera = &camera;
    context.joystick = &joystick;

    const ISceneContext& services = context;
    EXPECT_EQ(services.CameraRoot().Get(), &rig.GetTransform());
    EXPECT_EQ(services.Camera().Get(), &camera);
    EXPECT_EQ(services.Joystick().Get(), &joystick);
    EXPECT_EQ(services.CanvasScaler().Get(), nullptr);
    EXPECT_EQ(services.LevelRoot().Get(), nullptr);
    EXPECT_EQ(services.GameStateRect().Get(), nullptr);
    EXPECT_EQ(services.LocationLight().Get(), nullptr);

    // Destroying the owner takes the joystick component with it. The context's field is not
    // cleared by hand, so the handle itself has to notice.
    engine.Destroy(joystick.Owner());
    EXPECT_FALSE(services.Joystick()) << "a destroyed object reads as gone";
}

} // namespace
