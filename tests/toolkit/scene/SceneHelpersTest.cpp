/*
 * Exercises small scene components and helper functions, with an Engine built inside each test so
 * that no scene state passes from one to the next. A test sets up the modules and screen size it
 * needs, creates objects, fills in their fields and then steps time with Frame or calls the helper
 * directly. Results are read back from components, callbacks or the recorded log. Screen sizes and
 * positions are round numbers, so the expected values can be worked out by hand.
 */
#include "TestWav.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/LogRecorder.h"
#include "toolkit/scene/CameraExtensions.h"
#include "toolkit/scene/CameraShake.h"
#include "toolkit/scene/CustomEventDispatcher.h"
#include "toolkit/scene/PhysicsHelper.h"
#include "toolkit/scene/RectangleFitter.h"
#include "toolkit/scene/RopeRoot.h"
#include "toolkit/scene/SafeArea.h"
#include "toolkit/scene/SafeAreaFitter.h"
#include "toolkit/scene/SceneTypesRegistration.h"
#include "toolkit/scene/ScreenEnterExitEvents.h"

#include <gtest/gtest.h>

namespace wb::test {
namespace {

/// An orthographic camera looking straight down on a 1280 x 720 screen: 72 pixels a unit, world x
/// = 0 at pixel 640, so the right edge of the screen is x = 640 / 72.
Camera& TopDownCamera(Engine& engine, bool orthographic = true) {
    GameObject& o = engine.CreateObject("Camera");
    o.SetTag("MainCamera");
    o.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    // Turning 90 degrees about x points the view along -y, so objects on the plane y = 0 lie 10
    // units in front of the camera.
    o.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& camera = o.AddComponent<Camera>();
    camera.SetOrthographic(orthographic);
    return camera;
}

TEST(ScreenEnterExitEvents, CrossingTheScreensEdgeRaisesOneEventWithinHalfASecond) {
    RegisterSceneTypes();
    Engine engine{1};
    engine.Module<Routines>();
    engine.Module<RenderModule>().SetScreenSize(1280, 720);
    TopDownCamera(engine);
    GameObject& marker = engine.CreateObject("Marker");
    // Half the screen width in world units: 640 / 72 is about 8.89. The marker starts 0.01 units,
    // or 0.72 of a pixel, inside it.
    const float edge = 640.0f / 72.0f;
    marker.GetTransform().SetPosition({edge - 0.01f, 0.0f, 0.0f});
    auto& events = marker.AddComponent<ScreenEnterExitEvents>();
    int exits = 0;
    int enters = 0;
    // The counters tell one event from several, which a plain flag could not: the component must
    // report the crossing, not the state of being outside.
    events.OnScreenExit.Add([&] { ++exits; });
    events.OnScreenEnter.Add([&] { ++enters; });
    engine.Frame(0.02f);
    EXPECT_TRUE(events.meInScreen);

    // Exactly on the right edge is off the screen.
    marker.GetTransform().SetPosition({edge, 0.0f, 0.0f});
    // 25 frames of 0.02 s are the half second allowed for noticing the change. Stopping at the
    // first exit keeps the test independent of the frame on which the component looks.
    for (int i = 0; i < 25 && exits == 0; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(exits, 1);
    // Another full second off the screen must stay silent, since nothing has crossed the edge
    // again.
    for (int i = 0; i < 50; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 0);

    marker.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // 26 frames make 0.52 s, one frame more than the half second, so rounding in the summed frame
    // times cannot decide the result.
    for (int i = 0; i < 26; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(enters, 1);
}

TEST(RectangleFitter, FitsTheElementInTheCanvasByScaleOrBySize) {
    RegisterSceneTypes();
    // Each fitting type gets its own engine, because the first pass leaves the element already
    // scaled or resized.
    for (RectangleFitter::Type type : {RectangleFitter::Type::Scale, RectangleFitter::Type::Size}) {
        Engine engine{1};
        engine.Module<UiModule>().SetScreenSize(1000, 1000);
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        // The reference resolution equals the screen, so the canvas measures 1000 x 1000 in its
        // own units and the expected numbers need no further factor.
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1000.0f, 1000.0f};
        auto& canvasRect = canvas.AddComponent<RectTransform>();
        GameObject& element = engine.CreateObject("Picture", &canvas.GetTransform());
        element.AddComponent<RectTransform>().SetSizeDelta({200.0f, 100.0f});
        auto& fitter = element.AddComponent<RectangleFitter>();
        fitter._type = type;
        fitter._canvasRect = &canvasRect;
        engine.Frame(0.01f);
        // The element is 200 x 100: width would allow a factor of 1000 / 200 = 5 and height 1000 /
        // 100 = 10. The smaller one wins, so the picture fits whole and keeps its shape. Scale
        // puts 5 into x and y and leaves z at 1, while Size gives 200 * 5 by 100 * 5.
        if (type == RectangleFitter::Type::Scale) {
            EXPECT_EQ(element.GetTransform().LocalScale(), glm::vec3(5.0f, 5.0f, 1.0f));
        } else {
            EXPECT_EQ(element.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(1000.0f, 500.0f));
        }
    }
}

TEST(SafeAreaFitter, AnchorsTheElementToTheSafeArea) {
    RegisterSceneTypes();
    Engine engine{1};
    engine.Module<UiModule>().SetScreenSize(1000, 2000);
    // The rectangle is x, y, width, height in pixels: a strip of 100 pixels is left out at the
    // bottom and another at the top of the 2000.
    engine.Module<SafeArea>().Set({0.0f, 100.0f, 1000.0f, 1800.0f});
    // Created inactive so that both components are in place before activation. No frame is run
    // afterwards, so the anchors must already be set when SetActive returns.
    GameObject& hud = engine.CreateObject("Hud", nullptr, false);
    auto& rt = hud.AddComponent<RectTransform>();
    hud.AddComponent<SafeAreaFitter>();
    hud.SetActive(true);
    // Anchors are fractions of the screen: 100 / 2000 = 0.05 at the bottom and (100 + 1800) / 2000
    // = 0.95 at the top. The full width gives 0 and 1.
    EXPECT_EQ(rt.AnchorMin(), glm::vec2(0.0f, 0.05f));
    EXPECT_EQ(rt.AnchorMax(), glm::vec2(1.0f, 0.95f));
}

TEST(CameraExtensions, AnOrthographicCameraSeesItsSizeOnTheScreensShapeAndAPerspectiveOneNothing) {
    Engine engine{1};
    engine.Module<RenderModule>().SetScreenSize(1280, 720);
    Camera& ortho = TopDownCamera(engine);
    ortho.SetOrthographicSize(9.0f);
    // Extents are half sizes: the orthographic size 9 is the half height, and 9 * 1280 / 720 = 16
    // the half width.
    EXPECT_EQ(CameraExtensions::Extents(ortho), glm::vec2(16.0f, 9.0f));
    // The extents are added to the camera's world x and y: 0 + 16 and 10 + 9. The tilt of the
    // camera plays no part in this, nor in the bounds below, which are twice the extents and flat
    // in z.
    EXPECT_EQ(CameraExtensions::BoundsMax(ortho), glm::vec2(16.0f, 19.0f));
    EXPECT_EQ(CameraExtensions::OrthographicBounds(ortho).size, glm::vec3(32.0f, 18.0f, 0.0f));

    LogRecorder log;
    ortho.SetOrthographic(false);
    EXPECT_EQ(CameraExtensions::Extents(ortho), glm::vec2(0.0f));
    EXPECT_EQ(log.Count(log::Level::Error, "Camera is not orthographic!"), 1);
}

// Writes each event down as "name:event:argument" in a list shared by several recorders, so the
// list shows the order across listeners. The argument must hold an int, as any_cast throws on any
// other type. onHear runs after the entry is written, which lets a test change the dispatcher
// while it is in the middle of a send.
struct Recorder : ICustomEventListener {
    Recorder(std::vector<std::string>& heard, std::string name) : heard(&heard), name(std::move(name)) {}
    std::vector<std::string>* heard;
    std::string name;
    std::function<void()> onHear;
    void OnEvent(Component*, const std::string& evName, const std::any& args) override {
        heard->push_back(name + ":" + evName + ":" + std::to_string(std::any_cast<int>(args)));
        if (onHear)
            onHear();
    }
};

TEST(CustomEventDispatcher, ListenersHearInTheOrderTheyJoinedAndOneRemovedMidwayIsNotCalled) {
    Engine engine{1};
    auto& dispatcher = engine.CreateObject("Events").AddComponent<CustomEventDispatcher>();
    std::vector<std::string> heard;
    Recorder a(heard, "a");
    Recorder b(heard, "b");
    Recorder c(heard, "c");
    // Listener a takes b out while the first event is still being handed round. b must be skipped
    // at once, and c, which moves up a place, must not be skipped with it.
    a.onHear = [&] { dispatcher.RemoveEventListener(b); };
    for (Recorder* r : {&a, &b, &c})
        dispatcher.AddEventListener(*r);
    dispatcher.SendEvent(&dispatcher, "hit", 3);
    dispatcher.SendEvent(&dispatcher, "hit", 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:hit:3", "c:hit:3", "a:hit:4", "c:hit:4"}));
}

// The sphere's centre is given in world space and the mesh in the wall's own space: (11, 0, 1)
// less the wall's (10, 0, 0) is (1, 0, 1). Only one vertex lies within 0.5 of that point, and it
// sinks by 0.1 along y. The copy taken beforehand is what shows which vertices moved.
TEST(MeshDent, PushesInTheVerticesInsideTheSphereAndRemakesTheNormals) {
    Engine engine{1};
    Transform& tr = engine.CreateObject("Wall").GetTransform();
    tr.SetPosition({10.0f, 0.0f, 0.0f});
    render::MeshData mesh = render::mesh::GroundPlane(2.0f);
    const auto before = mesh.vertices;
    PhysicsHelper::SetSphereDeformationForMesh(tr, mesh, {11.0f, 0.0f, 1.0f}, 0.5f);
    int moved = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (mesh.vertices[i].position != before[i].position) {
            ++moved;
            EXPECT_NEAR(mesh.vertices[i].position.y, -0.1f, 1e-6f);
        }
    EXPECT_EQ(moved, 1);
    // Checked on all vertices, not just the moved one, because normals made anew must come out at
    // unit length across the whole mesh.
    for (const auto& v : mesh.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
}

TEST(RopeRoot, LinksHangFromBodiesKeptInOneSharedContainer) {
    RegisterSceneTypes();
    Engine engine{1};
    engine.Module<PhysicsWorld>();
    // Builds a root at height 5 with two links, each hanging 1 below its parent. The root stays
    // inactive until the links and the offset are there, so RopeRoot finds a complete chain when
    // it is activated.
    const auto rope = [&](float x) -> RopeRoot& {
        GameObject& root = engine.CreateObject("Rope", nullptr, false);
        root.GetTransform().SetPosition({x, 5.0f, 0.0f});
        GameObject& first = engine.CreateObject("Link1", &root.GetTransform());
        first.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        engine.CreateObject("Link2", &first.GetTransform())
            .GetTransform()
            .SetLocalPosition({0.0f, -1.0f, 0.0f});
        auto& r = root.AddComponent<RopeRoot>();
        r.PositionOffset = {0.0f, 0.5f, 0.0f};
        root.SetActive(true);
        return r;
    };
    RopeRoot& left = rope(0.0f);
    // The second rope is there only for the container count: it must join the container of the
    // first instead of making its own.
    rope(10.0f);
    int containers = 0;
    for (GameObject* root : engine.Roots())
        containers += root->Name() == RopeRoot::CONTAINER_NAME;
    EXPECT_EQ(containers, 1);
    // One source body per link. The assertion also guards the indexing in the loop below.
    ASSERT_EQ(left.CopySource.size(), 2u);

    for (int i = 0; i < 60; ++i)
        engine.Frame(1.0f / 60.0f);
    for (std::size_t i = 0; i < 2; ++i) {
        const glm::vec3 body = left.CopySource[i]->Position();
        const glm::vec3 shown = left.CopyDestination[i]->Position();
        // After a second of simulation, each shown link must sit at its body's position plus
        // PositionOffset, here half a unit higher.
        EXPECT_NEAR(glm::distance(shown, body + glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f, 1e-5f) << i;
        EXPECT_LT(body.y, 5.0f) << "hangs below its root";
    }
}

TEST(CameraShake, TriggersTheShakeUnlessThePlayerSwitchedShakesOff) {
    TempFolder home;
    // Declared before the engine, which is handed a pointer to it, so the preferences are
    // destroyed after the engine.
    Preferences prefs(home.Path());
    Engine engine{1};
    engine.Module<Resources>().SetAssets(AssetFolder(WB_SOURCE_ASSETS));
    engine.Module<PreferencesModule>().Use(&prefs);
    GameObject& camera = engine.CreateObject("Camera");
    auto& animator = camera.AddComponent<Animator>();
    animator.SetController("controllers/CameraShake");
    auto& shake = camera.AddComponent<CameraShake>();
    shake.CamerShakeAnimator = &animator;
    shake.preferenceKey = "screen_shake";

    // -1 stands for a key that was never stored, so it has to come first. A missing setting counts
    // as on, and only a stored 0 keeps the trigger from being set.
    for (int setting : {-1, 1, 0}) {
        if (setting >= 0)
            prefs.SetInt("screen_shake", setting);
        // No frame runs in this loop to use the trigger up, so it is cleared by hand. Otherwise
        // the one set for 1 would still be seen for 0.
        animator.ResetTrigger(CameraShake::TRIGGER);
        shake.ShakeCamera();
        EXPECT_EQ(animator.GetBool(CameraShake::TRIGGER), setting != 0) << setting;
    }
}

} // namespace
} // namespace wb::test
