#pragma once
#include "Doubles.h"

#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reactive/Scheduler.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

/// A battle in miniature: a world, one group of the systems under test, the service doubles, and a
/// frame that runs the group, drops the one-frame hit events and then runs the timers and the
/// main-thread queue, as the engine's frame does.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float STEP = wb::GameClock::FIXED_STEP;

    BattleFixture() { engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS)); }

    /// Adds the systems in order, registers every double and initialises the group inside a frame,
    /// whose main-thread queue then delivers what the systems subscribed to.
    template <class... S> void Start(std::unique_ptr<S>... added) {
        (systems->Add(std::move(added)), ...);
        RegisterDoubles(*systems);
        systems->Init();
        scheduler.DrainMainThread();
    }
    void RegisterDoubles(wb::EcsSystems& group) {
        group.Register<IGameData>(&gameData)
            .Register<IPlayerData, IPlayerLogic>(&player)
            .Register<IUISystem>(&ui)
            .Register<IBattleFactory>(&factory)
            .Register<IStartup>(&startup)
            .Register<ISoundBase>(&sound)
            .Register<ISceneContext>(&sceneContext)
            .Register(&clock)
            .Register(&scheduler)
            .Register(&engine.Rng())
            .Register(&engine.Module<wb::EcsConversion>().Map());
    }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            clock.deltaTime = dt;
            clock.time += dt;
            systems->Run();
            world.RemoveAll<BulletColliderEvent>();
            scheduler.Tick(clock);
            scheduler.DrainMainThread();
        }
    }
    /// Runs frames until `done` holds or `seconds` have passed; returns the game time reached.
    template <class F> float RunUntil(F done, float seconds, float dt) {
        const float end = clock.time + seconds;
        while (!done() && clock.time < end)
            Frames(1, dt);
        return clock.time;
    }

    /// The hero: an object at `pos` and its entity with what the enemies and the damage read.
    wb::EcsEntity MakeHero(const glm::vec3& pos = glm::vec3(0.0f)) {
        wb::GameObject& object = MakeBody("Hero", pos);
        heroAnimator = &engine.CreateObject("Model", &object.GetTransform()).AddComponent<wb::Animator>();
        heroAnimator->SetController("controllers/Hero");
        hero = Convert(object);
        hero.Add<PlayerTag>();
        hero.Add<MovableModelComponent>() = {4.0f, &object.GetTransform()};
        hero.Add<MainPersPlaceComponent>();
        hero.Add<MainPersAnimatorComponent>().animator = heroAnimator;
        return hero;
    }

    /// An ordinary enemy of the kind at `pos` whose model plays the zombie controller.
    wb::EcsEntity MakeEnemy(const glm::vec3& pos, float life = 10.0f, float damage = 5.0f,
                            EnemyType type = EnemyType::Zombie, int aniState = 1) {
        wb::GameObject& object = MakeBody("Enemy", pos);
        auto& model = engine.CreateObject("Model", &object.GetTransform()).AddComponent<wb::Animator>();
        model.SetController("controllers/Zombie");
        const wb::EcsEntity enemy = Convert(object);
        enemy.Add<EnemyArmyTag>().EnemyType = type;
        enemy.Add<MovableModelComponent>() = {2.0f, &object.GetTransform()};
        enemy.Add<DamagableTag>().Life = life;
        AnimatorModelComponent& animation = enemy.Add<AnimatorModelComponent>();
        animation.animator = &model;
        animation.AniState = aniState;
        enemy.Add<DoDamageTag>() = {damage, true, DamageSource::FromEnemy(type)};
        enemy.Add<RigidbodyComponent>().Rigidbody = object.GetComponent<wb::Rigidbody>();
        return enemy;
    }

    static wb::Transform& TransformOf(const wb::EcsEntity& entity) {
        return *entity.Get<MovableModelComponent>().Transform.Get();
    }
    static wb::Animator& AnimatorOf(const wb::EcsEntity& enemy) {
        return *enemy.Get<AnimatorModelComponent>().animator.Get();
    }
    static void Hit(const wb::EcsEntity& entity, float power, DamageSource source = {}) {
        entity.GetOrAdd<BulletColliderEvent>() = {power, source};
    }

    wb::Engine engine{5};
    wb::GameClock clock;
    wb::reactive::Scheduler scheduler;
    wb::EcsWorld world;
    std::unique_ptr<wb::EcsSystems> systems = std::make_unique<wb::EcsSystems>(world);
    FakeGameData gameData;
    FakePlayer player{gameData};
    FakeFactory factory{engine};
    FakeSound sound;
    FakeUI ui;
    FakeStartup startup;
    FakeSceneContext sceneContext;
    wb::EcsEntity hero;
    wb::Animator* heroAnimator = nullptr;

private:
    wb::GameObject& MakeBody(const char* name, const glm::vec3& pos) {
        wb::GameObject& object = engine.CreateObject(name);
        object.GetTransform().SetPosition(pos);
        object.AddComponent<wb::Rigidbody>();
        object.AddComponent<wb::SphereCollider>();
        return object;
    }
    wb::EcsEntity Convert(wb::GameObject& object) {
        const wb::EcsEntity entity = world.NewEntity();
        engine.Module<wb::EcsConversion>().Map().Set(object, entity);
        return entity;
    }
};
