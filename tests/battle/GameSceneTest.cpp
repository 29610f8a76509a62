/*
 * Loads the game scene without a window and plays it through its own components: the tests push
 * the joystick, step frames and read back transforms, entities, lights and the log. The fixture's
 * constructor loads the scene and runs one frame, but the battle world exists only after Startup's
 * Setup, so most tests call that first. Objects are found by name and the hero's entity through
 * the conversion map, which ties game objects to entities. Time moves only through Frames, in
 * fixed steps of a sixtieth of a second.
 */
#include "app/Game.h"
#include "base/Components.h"
#include "base/Events.h"
#include "base/WorldExt.h"
#include "battle/BattleTypesRegistration.h"
#include "battle/Startup.h"
#include "data/DataTypesRegistration.h"
#include "data/PlayerLogic.h"
#include "flow/SceneContext.h"
#include "flow/root/CompositionTypesRegistration.h"
#include "flow/root/GameContextRoot.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/app/FrameServices.h"
#include "platform/audio/Audio.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistration.h"
#include "platform/resources/Resources.h"
#include "services/analytics/AnalyticsBackends.h"
#include "sound/SoundMixLayout.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The shipped game scene, loaded headless and stepped at 60 frames a second.
class GameScene : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Once for the whole suite, and before any fixture is made, since the constructor already
    // loads the scene.
    static void SetUpTestSuite() { wb::app::RegisterAllTypes(); }

    /// The build's assets (with the generated sounds) under CTest, else the source tree.
    static std::filesystem::path Assets() {
        // An empty WB_ASSETS counts as unset.
        const char* env = std::getenv("WB_ASSETS");
        return env != nullptr && *env != 0 ? std::filesystem::path(env)
                                           : std::filesystem::path(WB_SOURCE_ASSETS);
    }

    // The sinks, the assets and the sound mix are all set before the scene loads, because its
    // components start using them in the first frame.
    GameScene() {
        // Analytics go to memory, not to the player's state folder.
        GameAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
        PlatformAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(Assets()));
        engine.Module<wb::ReactiveModule>();
        // The menu music plays from the start, in the game's own mix.
        engine.Module<wb::Audio>().SetMixLayout(SoundMixLayout());
        loaded = engine.Module<wb::Resources>().LoadSceneNow("game");
        Frames(1); // the scene's components start
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME);
    }
    wb::GameObject& Object(const char* name) {
        wb::GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    Startup& TheStartup() { return *Object("Startup").GetComponent<Startup>(); }
    wb::Transform& Hero() { return Object("Hero").GetTransform(); }
    wb::Joystick& Stick() { return *Object("Startup").GetComponent<SceneContext>()->joystick; }
    // Gives a null entity while no battle has been set up, so it can be asked at any time.
    wb::EcsEntity HeroEntity() { return engine.Module<wb::EcsConversion>().Map().Get(&Hero().Owner()); }

    // Declared before the engine, so it also records what is logged while the engine is built and
    // the scene loads.
    wb::test::LogRecorder log;
    wb::Engine engine{11};
    bool loaded = false;
};

TEST_F(GameScene, FileIsCleanAndLoadsWithoutErrorsOrWarnings) {
    EXPECT_TRUE(loaded);
    // Each error becomes a failure of its own with its file and JSON path, so one run lists them
    // all.
    for (const wb::LoadError& e : engine.Module<wb::Resources>().Validate("scenes/game", true))
        ADD_FAILURE() << e.file << ": " << e.jsonPath << ": " << e.message;
    TheStartup().Setup();
    Frames(30);
    EXPECT_EQ(log.Count(wb::log::Level::Error), 0);
    EXPECT_EQ(log.Count(wb::log::Level::Warning), 0);
    // The counts above only tell that something was logged; this loop adds the text of each line.
    for (const auto& line : log.Lines())
        if (line.level != wb::log::Level::Info)
            ADD_FAILURE() << line.text;
}

TEST_F(GameScene, RootBindsEveryBuiltServiceToItsStartupComponent) {
    wb::GameObject& services = Object("Startup");
    const wb::Container& container = engine.FindComponent<GameContextRoot>()->GetContainer();
    EXPECT_EQ(container.Resolve<IStartup>(), services.GetComponent<Startup>());
    EXPECT_EQ(container.Resolve<IGameData>(), services.GetComponent<IGameData>());
    EXPECT_EQ(container.Resolve<ISceneContext>(), services.GetComponent<SceneContext>());
    auto* logic = services.GetComponent<PlayerLogic>();
    ASSERT_NE(logic, nullptr);
    // The component is cast to each interface before comparing, because a base class can lie at
    // another address inside the object than the object itself.
    EXPECT_EQ(container.Resolve<IPlayerData>(), static_cast<IPlayerData*>(logic))
        << "one component serves both";
    EXPECT_EQ(container.Resolve<IPlayerLogic>(), static_cast<IPlayerLogic*>(logic));
}

TEST_F(GameScene, DuskFallsWithTheWavesAndDayComesBackWithANewBattle) {
    wb::Light& light = *Object("Light").GetComponent<wb::Light>();
    wb::Camera& camera =
        *Object("CameraRig").GetTransform().Find("Camera")->Owner().GetComponent<wb::Camera>();
    // Day values are read from the scene before Setup, so the test follows the scene if its
    // lighting is changed; only the factor 0.62 is fixed here.
    const float day = light.Intensity();
    const wb::Color sky = camera.BackgroundColor();
    TheStartup().Setup();
    auto& logic = *Object("Startup").GetComponent<PlayerLogic>();
    for (int wave = 0; wave < 20; ++wave) // past the last dusk wave: it stays at full dusk
        logic.SetEnemiesNextWave();
    // Ten seconds of frames give the light time to finish its change before the exact check.
    Frames(60 * 10);
    EXPECT_NEAR(light.Intensity(), day * 0.62f, 1e-4f);
    EXPECT_LT(camera.BackgroundColor().b, sky.b);

    // Setup is called again on the same scene, without reloading it, and must undo the dusk of the
    // battle before.
    TheStartup().Setup();
    Frames(60 * 10);
    EXPECT_NEAR(light.Intensity(), day, 1e-4f);
    EXPECT_EQ(camera.BackgroundColor(), sky);
}

TEST_F(GameScene, NothingRunsBeforeSetup) {
    // The stick is pushed on purpose: a hero that stays put then shows that nothing reads the
    // input yet, not that there was none.
    Stick().Control().SetAxes(1.0f, 0.0f);
    Frames(60);
    EXPECT_EQ(engine.Module<wb::EcsConversion>().World(), nullptr);
    EXPECT_TRUE(HeroEntity().IsNull());
    EXPECT_NEAR(Hero().Position().x, 0.0f, 1e-5f);
}

TEST_F(GameScene, HoldingTheStickRightWalksTheHeroAlongPlusX) {
    wb::Transform& rig = Object("CameraRig").GetTransform();
    // The distance the scene was laid out with, taken before Setup; the camera rig has to keep it
    // while the hero walks.
    const glm::vec3 offset = rig.Position() - Hero().Position();
    wb::Transform& marker = Object("Hero").GetTransform().Find("Place")->Owner().GetTransform();
    const glm::vec3 markerScale = marker.LocalScale();

    TheStartup().Setup();
    ASSERT_TRUE(HeroEntity().IsAlive());
    EXPECT_FLOAT_EQ(Object("Startup").GetComponent<PlayerLogic>()->Life().Value(), 100.0f)
        << "the hero's data is set up";

    Stick().Control().SetAxes(1.0f, 0.0f);
    float smallest = markerScale.x, largest = markerScale.x;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // Checked after every single frame, so a rig that trails the hero by one frame fails even
        // if it catches up at the end.
        EXPECT_NEAR(glm::length(rig.Position() - Hero().Position() - offset), 0.0f, 1e-4f)
            << "frame " << frame;
        // The marker's scale swings around its starting value, so the extremes are collected over
        // the whole walk; at the end they must lie more than 9 percent above and below it.
        smallest = std::min(smallest, marker.LocalScale().x);
        largest = std::max(largest, marker.LocalScale().x);
    }

    const glm::vec3 position = Hero().Position();
    // 120 frames are 2 seconds, so 5 units a second gives about 10; the bounds leave room for the
    // start.
    EXPECT_GT(position.x, 8.0f) << "about 5 units a second after a short start";
    EXPECT_LT(position.x, 12.0f);
    EXPECT_NEAR(position.z, 0.0f, 1e-3f);
    const float speed = Object("Hero").GetComponent<wb::Rigidbody>()->Velocity().x;
    EXPECT_GE(speed, 4.0f);
    EXPECT_LE(speed, 6.0f);

    const MainPersAnimatorComponent& facing = HeroEntity().Get<MainPersAnimatorComponent>();
    // Direction 0 is +x, which the model's forward vector confirms below.
    EXPECT_FLOAT_EQ(facing.TopDir, 0.0f);
    const glm::vec3 forward = facing.animator->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "the model faces +x";
    EXPECT_TRUE(facing.animator->GetBool("move"));
    EXPECT_EQ(facing.animator->GetInteger("move-dir"), 0);

    EXPECT_GT(largest, markerScale.x * 1.09f) << "the marker pulses";
    EXPECT_LT(smallest, markerScale.x * 0.91f);
}

TEST_F(GameScene, PauseHidesTheStickAndFreezesTheHeroUntilResumed) {
    TheStartup().Setup();
    Stick().Control().SetAxes(0.0f, 1.0f);
    Frames(30);
    TheStartup().SetPause(true);
    EXPECT_FALSE(Object("Startup").GetComponent<SceneContext>()->joystick->Owner().ActiveSelf());
    Frames(60); // drag stops the hero and no force pushes it again
    const glm::vec3 stopped = Hero().Position();
    // The hero has had a second to come to rest, so over this further half second hardly any
    // movement is allowed.
    Frames(30);
    EXPECT_NEAR(glm::length(Hero().Position() - stopped), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(HeroEntity().Get<InputEventComponent>().Direction.y, 1.0f)
        << "the input freezes at its last value";

    TheStartup().SetPause(false);
    // The axes are given again after resuming, so the walk does not depend on the hidden stick
    // having kept them.
    Stick().Control().SetAxes(0.0f, 1.0f);
    Frames(30);
    EXPECT_GT(Hero().Position().z, stopped.z + 1.0f);
}

TEST_F(GameScene, DestroyingTheStartupObjectEndsTheBattle) {
    TheStartup().Setup();
    Frames(2);
    ASSERT_NE(engine.Module<wb::EcsConversion>().World(), nullptr);
    // Fetched before the destruction, since Stick() goes through a component of the Startup object
    // that is about to go.
    wb::Joystick& stick = Stick();
    engine.Destroy(Object("Startup"));
    // The destruction takes effect during this frame; the world and the hero's map entry are
    // checked after it.
    Frames(1);
    EXPECT_EQ(engine.Module<wb::EcsConversion>().World(), nullptr);
    // The hero's object itself outlives the battle; only its link to an entity is removed.
    EXPECT_FALSE(engine.Module<wb::EcsConversion>().Map().ContainsKey(&Hero().Owner()));
    // Pushing the stick now shows that no system is left to move the hero.
    stick.Control().SetAxes(1.0f, 0.0f);
    Frames(30);
    EXPECT_NEAR(Hero().Position().x, 0.0f, 1e-5f);
}

TEST_F(GameScene, EventsLastUntilTheEndOfTheNextFrameRun) {
    TheStartup().Setup();
    Frames(1);
    wb::EcsWorld* world = engine.Module<wb::EcsConversion>().World();
    ASSERT_NE(world, nullptr);
    // Counted after one frame of battle and before any message is sent, as the number to come back
    // to.
    const int entities = world->GetEntitiesCount();
    // This event sits on the hero's own entity, so only the component may go, while the messages
    // below have entities of their own.
    HeroEntity().GetOrAdd<BulletColliderEvent>().DamagePower = 10.0f;
    const wb::EcsEntity message = WorldExt::SendMessage(world, CollideWithBonusEvent{});
    WorldExt::SendMessage(world, EquipNewWeaponEvent{});
    Frames(1);
    EXPECT_FALSE(HeroEntity().Has<BulletColliderEvent>());
    EXPECT_FALSE(message.IsAlive()) << "a message entity ends with its event";
    // Both message entities are gone and the hero's remains, so the count is the same as before.
    EXPECT_EQ(world->GetEntitiesCount(), entities);
}

} // namespace
