/*
 * Gives factory tests an engine with the component types registered, a BattleFactory wired to fake
 * tables and parent transforms, and a conversion system that links scene objects to entities. A
 * test creates objects or writes templates, steps the engine with Frame() and then finds the
 * entity of an object through EntityOf(). Templates live in a temporary folder named after the
 * running test, which the constructor makes and the destructor removes.
 */
#pragma once
#include "base/IGameData.h"
#include "battle/BattleTypesRegistration.h"
#include "factory/BattleFactory.h"
#include "factory/FactoryTypesRegistration.h"
#include "platform/anim/AnimTypes.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderRegistration.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "toolkit/effects/EffectsTypesRegistration.h"
#include "toolkit/scene/SceneTypesRegistration.h"
#include "ui/UiGameTypesRegistration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

/// The designer tables the factory reads: only enemies matter here.
class FakeGameData final : public IGameData {
public:
    // Tests fill this directly. Enemies() returns a reference to it, so later additions are seen,
    // but growing the vector can move its elements.
    std::vector<EnemyData> enemies;

    const std::vector<LevelData>& Levels() const override { return levels; }
    const std::vector<GunData>& Guns() const override { return guns; }
    const std::vector<EnemyData>& Enemies() const override { return enemies; }
    const std::vector<WaveData>& EnemyWaves() const override { return waves; }
    const std::vector<LevelUpData>& LevelUpSchemes() const override { return levelUps; }

private:
    std::vector<LevelData> levels;
    std::vector<GunData> guns;
    std::vector<WaveData> waves;
    std::vector<LevelUpData> levelUps;
};

/// A factory on a "Startup" object with the three parents, templates written to a temporary assets
/// folder, and a running conversion into `world`, so that copies become entities at the next frame.
class FactoryFixture : public ::testing::Test {
protected:
    FactoryFixture() {
        wb::RegisterPhysicsTypes();
        wb::RegisterRenderTypes();
        wb::RegisterAnimTypes();
        RegisterBattleTypes();
        RegisterFactoryTypes();
        RegisterEffectsTypes();
        RegisterSceneTypes();  // the flashes, shells and pellets go back to their pools by their timers
        RegisterUiGameTypes(); // the boss carries the mark of the arrow that points at it
        std::filesystem::create_directories(dir);
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(dir));

        wb::GameObject& startup = engine.CreateObject("Startup");
        factory = &startup.AddComponent<BattleFactory>();
        factory->gameData.Assign(&gameData, startup.Watch());
        factory->enemiesRoot = &engine.CreateObject("enemiesRoot").GetTransform();
        factory->bulletsRoot = &engine.CreateObject("bulletsRoot").GetTransform();
        factory->bonusesRoot = &engine.CreateObject("bonusesRoot").GetTransform();

        // The system and the conversion module it works on are both in place before Init().
        systems.Add(std::make_unique<wb::EcsConversionSystem>())
            .Register(&engine.Module<wb::EcsConversion>());
        systems.Init();
    }
    // Systems are shut down while the world and the engine are still alive; the members themselves
    // go afterwards, in reverse order of declaration.
    ~FactoryFixture() override {
        systems.Destroy();
        std::filesystem::remove_all(dir);
    }

    /// Writes assets/<path>.json.
    void WriteTemplate(const std::string& path, const std::string& json) {
        // A path such as "prefabs/weapons/Bomb" needs its folders made first. The temporary stream
        // closes at the end of its statement, so the file is complete when this returns.
        const std::filesystem::path file = dir / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    static wb::TemplateRef Ref(const std::string& path) {
        wb::TemplateRef ref;
        ref.path = path;
        return ref;
    }

    void Frame() { engine.Frame(1.0f / 60.0f); }
    wb::MapObjToEnt& Map() { return engine.Module<wb::EcsConversion>().Map(); }
    wb::EcsEntity EntityOf(const wb::GameObject* object) { return Map().Get(object); }

    // Declared first so that it is set before the constructor body uses it. A parameterised test's
    // name ends in a part such as "/0", which simply adds a folder level.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("wb_factory_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The order matters: `systems` is built on `world`, so the world has to come before it and
    // outlive it.
    wb::Engine engine{11};
    wb::EcsWorld world;
    wb::EcsSystems systems{world};
    FakeGameData gameData;
    // Belongs to the Startup object in the engine, not to the fixture.
    BattleFactory* factory = nullptr;
};
