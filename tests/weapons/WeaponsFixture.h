#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "base/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/app/FrameServices.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "support/FakeGameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

/// The hero's guns, by type; everything else reads as at the start of a battle.
class FakePlayerData final : public IPlayerData {
public:
    PlayerGunInfo& Own(GunType type, float rechargeTime, float damagePower, float damageDistance) {
        GunDataFields fields;
        fields.gunType = type;
        fields.rechargeTime = rechargeTime;
        fields.damagePower = damagePower;
        fields.damageDistance = damageDistance;
        return Own(fields);
    }
    PlayerGunInfo& Own(const GunDataFields& fields) {
        return *guns.insert_or_assign(fields.gunType, std::make_shared<PlayerGunInfo>(GunData(fields)))
                    .first->second;
    }

    const View<int>& Level() const override { return zero; }
    const View<int>& Experience() const override { return zero; }
    const View<float>& Life() const override { return life; }
    const View<int>& HardCoins() const override { return zero; }
    const View<int>& UpgradeStage() const override { return zero; }
    const View<int>& CurEnemiesWave() const override { return zero; }
    const View<int>& KilledEnemies() const override { return zero; }
    const View<float>& LastGameTime() const override { return life; }
    float GetAbilityValue(Ability) const override { return 0.0f; }
    float WeaponDamage(GunType) const override { return 0.0f; }
    int GetAbilityLevel(Ability) const override { return 1; }
    std::shared_ptr<const PlayerGunInfo> GetGunData(GunType gunType) const override {
        const auto it = guns.find(gunType);
        return it == guns.end() ? nullptr : it->second;
    }
    void Setup() override {}

private:
    std::map<GunType, std::shared_ptr<PlayerGunInfo>> guns;
    wb::reactive::ReactiveProperty<int> zero{0};
    wb::reactive::ReactiveProperty<float> life{100.0f};
};

class MockBattleFactory : public IBattleFactory {
public:
    MOCK_METHOD(void, Setup, (), (override));
    MOCK_METHOD(void, CreateBosses, (), (override));
    MOCK_METHOD(wb::GameObject*, CreateBonus, (BonusType, const glm::vec3&), (override));
    MOCK_METHOD(wb::GameObject*, CreateBomb, (const glm::vec3&, std::shared_ptr<const PlayerGunInfo>),
                (override));
    MOCK_METHOD(wb::GameObject*, CreateRocket,
                (std::shared_ptr<const PlayerGunInfo>, const glm::vec3&, const glm::vec3&), (override));
    MOCK_METHOD(wb::GameObject*, CreateBoomerang, (std::shared_ptr<const PlayerGunInfo>, wb::Transform*),
                (override));
    MOCK_METHOD(wb::GameObject*, CreateEnemy, (wb::EcsWorld*, EnemyType, const glm::vec3&, bool), (override));
    MOCK_METHOD(void, Destroy, (wb::GameObject*), (override));
    MOCK_METHOD(wb::GameObject*, CreateBulletFor,
                (wb::EcsWorld*, const GunData&, const WeaponElements&, const glm::vec3&, const std::string&),
                (override));
    MOCK_METHOD(wb::GameObject*, CreateBulletForBoss,
                (wb::EcsWorld*, const EnemyData&, const glm::vec3&, const glm::vec3&, const std::string&),
                (override));
    MOCK_METHOD(wb::EcsEntity, GetEntityForObject, (const wb::GameObject*), (override));
};

/// Records the sounds asked for.
class RecordingSoundBase final : public ISoundBase {
public:
    void PlaySound(SoundId sound, int rndFromCount, bool) override {
        played.push_back({sound, rndFromCount});
    }
    void StopSound(SoundId sound, int count) override { stopped.push_back({sound, count}); }

    struct Call {
        SoundId sound;
        int count;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> played;
    std::vector<Call> stopped;
};

/// Runs a system group at every frame update, as Startup does.
class GroupRunner final : public wb::Component {
public:
    wb::EcsSystems* group = nullptr;

protected:
    void Update() override {
        if (group)
            group->Run();
    }
};

/// A battle world with a hero at the origin facing +x, enemies placed by the test, the guns the
/// test gives the hero, and the engine's frames driving the group, the streams and the clock.
class WeaponsFixture : public ::testing::Test {
protected:
    /// 1/64 s: exact in binary, so turn ends and recharges fall on known frames.
    static constexpr float FRAME = 1.0f / 64.0f;

    WeaponsFixture() {
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));
        engine.Module<wb::ReactiveModule>();
        engine.CreateObject("Runner").AddComponent<GroupRunner>().group = systems.get();
        ON_CALL(factory, CreateBulletFor).WillByDefault(testing::Return(nullptr));
        EXPECT_CALL(factory, CreateBulletFor).Times(testing::AnyNumber());
        MakeHero();
    }
    ~WeaponsFixture() override { systems->Destroy(); }

    void MakeHero() {
        wb::GameObject& heroObj = engine.CreateObject("Hero");
        wb::GameObject& model = engine.CreateObject("Model", &heroObj.GetTransform());
        animator = &model.AddComponent<wb::Animator>();
        animator->SetController("controllers/Hero");
        hero = world.NewEntity();
        hero.Add<PlayerTag>();
        hero.Add<MovableModelComponent>() = {4.0f, &heroObj.GetTransform()};
        hero.Add<MainPersWeaponComponent>();
        MainPersAnimatorComponent& facing = hero.Add<MainPersAnimatorComponent>();
        facing.animator = animator;
        facing.SetTopDirNow(0.0f);
    }

    /// A living enemy object at `pos` with its entity entered in the object-to-entity map.
    wb::EcsEntity SpawnEnemy(const glm::vec3& pos) {
        wb::GameObject& obj = engine.CreateObject("Enemy");
        obj.GetTransform().SetPosition(pos);
        const wb::EcsEntity entity = world.NewEntity();
        entity.Add<EnemyArmyTag>();
        entity.Add<MovableModelComponent>() = {1.0f, &obj.GetTransform()};
        entity.Add<DamagableTag>().Life = 100.0f;
        engine.Module<wb::EcsConversion>().Map().Set(obj, entity);
        return entity;
    }

    /// Adds the systems in order with the battle's services and initialises the group.
    template <class... S> void Start(std::unique_ptr<S>... added) {
        (systems->Add(std::move(added)), ...);
        RegisterServices();
        systems->Init();
    }
    void RegisterServices() {
        systems->Register<IGameData>(&gameData)
            .Register<IPlayerData>(&playerData)
            .Register<IBattleFactory>(&factory)
            .Register<ISoundBase>(&sound)
            .Register(&engine.Clock())
            .Register(&engine.Rng())
            .Register(&engine.Module<wb::ReactiveModule>().Scheduler())
            .Register(&engine.Module<wb::EcsConversion>())
            .Register(&engine.Module<wb::EcsConversion>().Map());
    }

    void Frame() { engine.Frame(FRAME); }

    /// The power of the hit the enemy took in the last frame, or 0; clears it like the end of the group.
    float TakeHit(const wb::EcsEntity& enemy) {
        const BulletColliderEvent* hit = enemy.TryGet<BulletColliderEvent>();
        const float power = hit ? hit->DamagePower : 0.0f;
        if (hit)
            enemy.Del<BulletColliderEvent>();
        return power;
    }

    /// Game times of the frames (over `seconds`) in which the enemy was hit.
    std::vector<float> HitTimes(const wb::EcsEntity& enemy, float seconds) {
        std::vector<float> times;
        while (engine.Clock().time < seconds) {
            Frame();
            if (TakeHit(enemy) > 0.0f)
                times.push_back(engine.Clock().time);
        }
        return times;
    }

    wb::Engine engine{7};
    wb::EcsWorld world;
    std::unique_ptr<wb::EcsSystems> systems = std::make_unique<wb::EcsSystems>(world);
    wb::test::FakeGameData gameData;
    FakePlayerData playerData;
    testing::NiceMock<MockBattleFactory> factory;
    RecordingSoundBase sound;
    wb::Animator* animator = nullptr;
    wb::EcsEntity hero;
};
