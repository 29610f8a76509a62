#pragma once
#include "base/Components.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>

/// A battle world with a hand-made hero, one system group under test and a clock the test drives.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float STEP = wb::GameClock::FIXED_STEP;

    BattleFixture() { engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS)); }

    /// The hero object: a body without drag and a "Model" child that plays the hero's controller,
    /// and its entity with the records the movement needs, facing `topDir`.
    wb::EcsEntity MakeHero(float topDir = 90.0f) {
        wb::GameObject& hero = engine.CreateObject("Hero");
        body = &hero.AddComponent<wb::Rigidbody>();
        body->SetUseGravity(false);
        wb::GameObject& model = engine.CreateObject("Model", &hero.GetTransform());
        animator = &model.AddComponent<wb::Animator>();
        animator->SetController("controllers/Hero");

        const wb::EcsEntity entity = world.NewEntity();
        entity.Add<InputEventComponent>();
        entity.Add<MovableModelComponent>() = {4.0f, &hero.GetTransform()};
        entity.Add<RigidbodyComponent>().Rigidbody = body;
        entity.Add<MainPersWeaponComponent>();
        MainPersAnimatorComponent& facing = entity.Add<MainPersAnimatorComponent>();
        facing.animator = animator;
        facing.SetTopDirNow(topDir);
        return entity;
    }

    /// Adds the system, registers the test's clock and the services (in this order) and initialises the
    /// group.
    template <class S, class... Services> S& Start(std::unique_ptr<S> system, Services*... services) {
        S& ref = *system;
        systems->Add(std::move(system));
        systems->Register(&clock);
        (systems->Register(services), ...);
        systems->Init();
        return ref;
    }

    /// Runs the group `count` times with a frame (or step) of `dt` seconds.
    void Run(int count, float dt = STEP) {
        for (int i = 0; i < count; ++i) {
            clock.deltaTime = dt;
            clock.time += dt;
            systems->Run();
        }
    }

    wb::Engine engine{3};
    wb::GameClock clock;
    wb::EcsWorld world;
    std::unique_ptr<wb::EcsSystems> systems = std::make_unique<wb::EcsSystems>(world);
    wb::Rigidbody* body = nullptr;
    wb::Animator* animator = nullptr;
};
