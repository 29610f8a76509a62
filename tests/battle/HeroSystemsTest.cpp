/*
 * Drives five battle systems through scripted frames and checks the component, transform, colour
 * or label each leaves behind. A fixture or test creates the objects a system works on, registers
 * the system with AddFrameSystems, then calls Init, passing a service pointer where one is needed.
 * Frames then advances the run, and the assertions read the results back. gtest builds a new
 * fixture object for each test, so members such as the counting FakePlayerLogic start afresh.
 */
#include "FakePlayerLogic.h"
#include "battle/systems/CameraFollowSystem.h"
#include "battle/systems/DebugInfoSystem.h"
#include "battle/systems/InputEventSystem.h"
#include "battle/systems/PlayerPlaceAnimationSystem.h"
#include "battle/systems/PlayerRestoreLifeSystem.h"
#include "flow/SceneContext.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/BattleFixture.h"

#include <cmath>
#include <vector>

namespace {

class InputEventFixture : public wb::test::BattleFixture {
protected:
    void SetUp() override {
        wb::GameObject& services = engine.CreateObject("Startup");
        context = &services.AddComponent<SceneContext>();
        joystick = &engine.CreateObject("Joystick").AddComponent<wb::Joystick>();
        context->joystick = joystick;
        MakeHero();
        AddFrameSystems(std::make_unique<InputEventSystem>());
        Init(static_cast<ISceneContext*>(context));
    }
    // Runs one whole frame per call, so the result is what the system wrote into the hero's
    // component for these axes.
    glm::vec3 DirectionFor(float x, float y) {
        joystick->Control().SetAxes(x, y);
        Frames(1);
        return hero.Get<InputEventComponent>().Direction;
    }

    SceneContext* context = nullptr;
    wb::Joystick* joystick = nullptr;
};

// (0.3, -0.4) has length 0.5, and dividing by it gives (0.6, -0.8). Zero has no angle and
// normalising it would give NaN, hence the case at rest.
TEST_F(InputEventFixture, OnlyTheStickAngleCounts) {
    const glm::vec3 half = DirectionFor(0.3f, -0.4f);
    EXPECT_NEAR(half.x, 0.6f, 1e-6f);
    EXPECT_NEAR(half.y, -0.8f, 1e-6f);
    EXPECT_EQ(half.z, 0.0f);
    EXPECT_EQ(DirectionFor(0.0f, 0.0f), glm::vec3(0.0f)) << "at rest the direction stays zero";
    EXPECT_EQ(DirectionFor(-1.0f, 0.0f), glm::vec3(-1.0f, 0.0f, 0.0f));
}

class PlaceMarkerFixture : public wb::test::BattleFixture {
protected:
    static constexpr float FRAME = 0.125f; // exact in binary, so flash ends fall on known frames

    void SetUp() override {
        wb::GameObject& marker = engine.CreateObject("Place");
        // Unequal axes show that the pulse multiplies the scale set here instead of replacing it.
        marker.GetTransform().SetLocalScale({2.0f, 1.0f, 2.0f});
        renderer = &marker.AddComponent<wb::MeshRenderer>("Disc", NORMAL);
        hero = world.NewEntity();
        hero.Add<MainPersPlaceComponent>().PlaceTr = &marker.GetTransform();
        AddFrameSystems(std::make_unique<PlayerPlaceAnimationSystem>());
        Init();
    }
    bool& DamagedNow() { return hero.Get<MainPersPlaceComponent>().DamagedNow; }
    bool Red() const { return renderer->GetColor() == wb::Color{1.0f, 0.0f, 0.0f, 1.0f}; }

    static constexpr wb::Color NORMAL{0.3f, 0.8f, 1.0f, 0.7f};
    wb::MeshRenderer* renderer = nullptr;
};

TEST_F(PlaceMarkerFixture, PulsesTenPercentAroundTheSceneScale) {
    float smallest = 10.0f, largest = 0.0f;
    for (int frame = 1; frame <= 16; ++frame) { // two seconds, more than one period
        Frames(1, FRAME);
        const glm::vec3 s = renderer->GetTransform().LocalScale();
        // The sine's argument grows by 4 × 0.125 = 0.5 a frame. Frame 3 gives sin 1.5 ≈ 0.997, so
        // x ≈ 2.199; frame 9 gives sin 4.5 ≈ -0.978, so x ≈ 1.804. No frame hits a peak exactly,
        // hence the tolerance of 0.01 below.
        EXPECT_NEAR(s.x, 2.0f * (1.0f + 0.1f * std::sin(4.0f * FRAME * static_cast<float>(frame))), 1e-5f);
        EXPECT_FLOAT_EQ(s.y, 1.0f + 0.1f * std::sin(4.0f * FRAME * static_cast<float>(frame)));
        smallest = std::min(smallest, s.x);
        largest = std::max(largest, s.x);
    }
    EXPECT_NEAR(largest, 2.2f, 0.01f);
    EXPECT_NEAR(smallest, 1.8f, 0.01f);
}

// The flash ends on the first frame past 0.5 s. Had the hit at 0.25 s restarted it, red would last
// to 0.75 s and the check at 0.625 s would fail.
TEST_F(PlaceMarkerFixture, HitFlashesRedOnceAndAHitDuringTheFlashDoesNotExtendIt) {
    Frames(3, FRAME);
    DamagedNow() = true;
    Frames(1, FRAME); // the flash starts: pulse restarted, 0.125 s in
    EXPECT_TRUE(Red());
    Frames(1, FRAME);
    DamagedNow() = true; // a second hit at 0.25 s
    Frames(2, FRAME);    // 0.5 s: not past the flash yet
    EXPECT_TRUE(Red());
    Frames(1, FRAME); // 0.625 s
    EXPECT_FALSE(Red());
    EXPECT_EQ(renderer->GetColor(), NORMAL);
    EXPECT_FALSE(DamagedNow()) << "the flash's end clears the hit";
    Frames(1, FRAME);
    EXPECT_FLOAT_EQ(renderer->GetTransform().LocalScale().y, 1.0f + 0.1f * std::sin(4.0f * FRAME))
        << "the end of a flash restarts the pulse";
    // The second hit is not kept for later either: no new flash follows.
    Frames(4, FRAME);
    EXPECT_FALSE(Red());
}

class RestoreLifeFixture : public wb::test::BattleFixture {
protected:
    void StartRestoring() {
        AddFrameSystems(std::make_unique<PlayerRestoreLifeSystem>());
        Init(static_cast<IPlayerLogic*>(&logic));
    }
    FakePlayerLogic logic;
};

// Frames of 0.4 s reach 1.2 s on the third, and the tick drops the extra 0.2 s. Carrying it over
// would bring the second tick forward to 2.0 s, on frame 5 instead of 6.
TEST_F(RestoreLifeFixture, TicksOncePerSecondDroppingTheExcess) {
    StartRestoring();
    std::vector<int> tickFrames;
    for (int frame = 1; frame <= 10; ++frame) {
        const int before = logic.restores;
        Frames(1, 0.4f);
        if (logic.restores > before)
            tickFrames.push_back(frame);
    }
    EXPECT_EQ(tickFrames, (std::vector<int>{3, 6, 9})) << "1.2 s, 2.4 s, 3.6 s";
}

// Five seconds pass in two frames, yet only two restores come: missed seconds are not made up.
TEST_F(RestoreLifeFixture, LongFramesTickAtMostOncePerFrame) {
    StartRestoring();
    Frames(2, 2.5f);
    EXPECT_EQ(logic.restores, 2);
}

class CameraFollowFixture : public wb::test::BattleFixture {};

// The offset is target minus rig: (5, 0, -3) - (1, 12, -7) = (4, -12, 4). Later the rig goes to
// target minus offset: (-2, 0.5, 8) - (4, -12, 4) = (-6, 12.5, 4).
TEST_F(CameraFollowFixture, RigKeepsTheOffsetItHadAtTheFirstRun) {
    wb::GameObject& target = engine.CreateObject("Hero");
    wb::GameObject& rig = engine.CreateObject("CameraRig");
    target.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    rig.GetTransform().SetPosition({1.0f, 12.0f, -7.0f});
    rig.GetTransform().SetEulerAngles({55.0f, 0.0f, 0.0f});
    const wb::EcsEntity camera = world.NewEntity();
    // The zero vector is a placeholder for StartDelta, which the first run overwrites.
    camera.Add<CameraComponent>() = {&target.GetTransform(), glm::vec3(0.0f), &rig.GetTransform()};
    AddFrameSystems(std::make_unique<CameraFollowSystem>());
    Init();

    target.GetTransform().SetPosition({5.0f, 0.0f, -3.0f}); // moved before the first run: not measured yet
    Frames(1);
    EXPECT_EQ(camera.Get<CameraComponent>().StartDelta, glm::vec3(4.0f, -12.0f, 4.0f));

    target.GetTransform().SetPosition({-2.0f, 0.5f, 8.0f});
    Frames(1);
    EXPECT_EQ(rig.GetTransform().Position(), glm::vec3(-6.0f, 12.5f, 4.0f));
    EXPECT_NEAR(rig.GetTransform().EulerAngles().x, 55.0f, 1e-3f) << "the rig is moved, never turned";
}

class DebugInfoFixture : public wb::test::BattleFixture {};

// Counting begins with the system, not the engine: the twelve earlier frames leave no trace, and
// the label stays empty until four frames of 0.25 s fill a second. Eight frames of 0.125 s fill
// the next.
TEST_F(DebugInfoFixture, ShowsTheFramesOfEachSecond) {
    auto& label = engine.CreateObject("Fps").AddComponent<wb::Text>();
    world.NewEntity().Add<DebugInfoComponent>().fpsValue = &label;
    Frames(12, 0.25f); // the battle starts three seconds into the run
    AddFrameSystems(std::make_unique<DebugInfoSystem>());
    Init();
    Frames(3, 0.25f);
    EXPECT_EQ(label.text, "");
    Frames(1, 0.25f);
    EXPECT_EQ(label.text, "4");
    Frames(7, 0.125f);
    EXPECT_EQ(label.text, "4") << "shown once per second";
    Frames(1, 0.125f);
    EXPECT_EQ(label.text, "8");
}

} // namespace
