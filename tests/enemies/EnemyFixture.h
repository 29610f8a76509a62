#pragma once
#include "Doubles.h"

#include "platform/physics/Collider.h"
#include "support/BattleFixture.h"

#include <memory>

/// The battle fixture with the enemies' service doubles and enemies made by hand.
class EnemyFixture : public wb::test::BattleFixture {
protected:
    /// Adds the systems to the per-frame group in order and starts both groups with the doubles.
    template <class... S> void Start(std::unique_ptr<S>... added) {
        AddFrameSystems(std::move(added)...);
        StartWithDoubles();
    }
    /// Adds the systems to the physics group in order and starts both groups with the doubles.
    template <class... S> void StartPhysics(std::unique_ptr<S>... added) {
        AddPhysicsSystems(std::move(added)...);
        StartWithDoubles();
    }
    void StartWithDoubles() {
        Init(static_cast<IGameData*>(&gameData), static_cast<IPlayerData*>(&player),
             static_cast<IPlayerLogic*>(&player), static_cast<IUISystem*>(&ui),
             static_cast<IBattleFactory*>(&factory), static_cast<IStartup*>(&startup),
             static_cast<ISoundBase*>(&sound), static_cast<ISceneContext*>(&sceneContext));
    }

    /// An ordinary enemy of the kind at `pos` whose model plays the zombie controller.
    wb::EcsEntity MakeEnemy(const glm::vec3& pos, float life = 10.0f, float damage = 5.0f,
                            EnemyType type = EnemyType::Zombie, int aniState = 1) {
        wb::GameObject& object = engine.CreateObject("Enemy");
        object.GetTransform().SetPosition(pos);
        auto& body = object.AddComponent<wb::Rigidbody>();
        body.SetUseGravity(false);
        object.AddComponent<wb::SphereCollider>();
        auto& model = engine.CreateObject("Model", &object.GetTransform()).AddComponent<wb::Animator>();
        model.SetController("controllers/Zombie");
        const wb::EcsEntity enemy = world.NewEntity();
        engine.Module<wb::EcsConversion>().Map().Set(object, enemy);
        enemy.Add<EnemyArmyTag>().EnemyType = type;
        enemy.Add<MovableModelComponent>() = {2.0f, &object.GetTransform()};
        enemy.Add<DamagableTag>().Life = life;
        AnimatorModelComponent& animation = enemy.Add<AnimatorModelComponent>();
        animation.animator = &model;
        animation.AniState = aniState;
        enemy.Add<DoDamageTag>() = {damage, true, DamageSource::FromEnemy(type)};
        enemy.Add<RigidbodyComponent>().Rigidbody = &body;
        return enemy;
    }

    static wb::Animator& AnimatorOf(const wb::EcsEntity& enemy) {
        return *enemy.Get<AnimatorModelComponent>().animator.Get();
    }
    static void Hit(const wb::EcsEntity& entity, float power, DamageSource source = {}) {
        entity.GetOrAdd<BulletColliderEvent>() = {power, source};
    }

    FakeGameData gameData;
    FakePlayer player{gameData};
    FakeFactory factory{engine};
    FakeSound sound;
    FakeUI ui;
    FakeStartup startup;
    FakeSceneContext sceneContext;
};
