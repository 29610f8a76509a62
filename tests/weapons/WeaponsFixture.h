/*
 * Gives weapon tests a small battle to run in, with doubles standing behind the player data,
 * factory and sound interfaces. A test gives the hero guns, places enemies, then starts its
 * systems, which are added to the frame group before the services are handed over. From there it
 * steps fixed-length frames and looks at the outcome: calls on the mock factory, the recorded
 * sound lists, or the hit power read from an enemy after each frame. The doubles are members of
 * the fixture, so a test can change or read them between frames.
 */
#pragma once
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "support/BattleFixture.h"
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
    // Owning a type a second time replaces the whole object, not its fields. A reference kept from
    // the first call then points at a gun the map no longer holds, so take the new one.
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
    // Returns null for a gun the hero was not given. Otherwise the caller shares the very object
    // that Own returned, so changes a test makes through that reference are seen here.
    std::shared_ptr<const PlayerGunInfo> GetGunData(GunType gunType) const override {
        const auto it = guns.find(gunType);
        return it == guns.end() ? nullptr : it->second;
    }
    void Setup() override {}

private:
    std::map<GunType, std::shared_ptr<PlayerGunInfo>> guns;
    // One property answers for every whole-number view above, so changing it would move level,
    // coins and kills together.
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
    // The third argument is dropped, so a recorded call cannot tell its two values apart.
    void PlaySound(SoundId sound, int rndFromCount, bool) override {
        played.push_back({sound, rndFromCount});
    }
    void StopSound(SoundId sound, int count) override { stopped.push_back({sound, count}); }

    struct Call {
        SoundId sound;
        int count;
        // Lets a test compare a whole list of calls with the expected one in a single check.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> played;
    std::vector<Call> stopped;
};

/// The battle fixture with the hero at the origin facing +x, enemies placed by the test, the guns the
/// test gives the hero, and doubles of the factory and the sounds.
class WeaponsFixture : public wb::test::BattleFixture {
protected:
    /// 1/64 s: exact in binary, so turn ends and recharges fall on known frames.
    static constexpr float FRAME = 1.0f / 64.0f;

    WeaponsFixture() {
        ON_CALL(factory, CreateBulletFor).WillByDefault(testing::Return(nullptr));
        // Accepts bullets in tests that do not care about them. gMock tries newer expectations
        // first, so a test can still add a stricter one, and calls that do not match it fall back
        // to this.
        EXPECT_CALL(factory, CreateBulletFor).Times(testing::AnyNumber());
        MakeHero();
        // The hero's components exist only once MakeHero has run.
        hero.Get<MainPersAnimatorComponent>().SetTopDirNow(0.0f);
    }

    /// A living enemy object at `pos` with its entity entered in the object-to-entity map.
    wb::EcsEntity SpawnEnemy(const glm::vec3& pos) {
        wb::GameObject& obj = engine.CreateObject("Enemy");
        obj.GetTransform().SetPosition(pos);
        const wb::EcsEntity entity = world.NewEntity();
        entity.Add<EnemyArmyTag>();
        // The component keeps the address of the object's transform, so the entity must not be
        // used for movement after the object is gone.
        entity.Add<MovableModelComponent>() = {1.0f, &obj.GetTransform()};
        entity.Add<DamagableTag>().Life = 100.0f;
        engine.Module<wb::EcsConversion>().Map().Set(obj, entity);
        return entity;
    }

    /// Adds the systems to the per-frame group in order and starts it with the battle's services.
    template <class... S> void Start(std::unique_ptr<S>... added) {
        AddFrameSystems(std::move(added)...);
        StartWithServices();
    }
    void StartWithServices() {
        // The casts give each argument its interface type instead of the type of the double.
        Init(static_cast<IGameData*>(&gameData), static_cast<IPlayerData*>(&playerData),
             static_cast<IBattleFactory*>(&factory), static_cast<ISoundBase*>(&sound));
    }

    void Frame() { Frames(1, FRAME); }

    /// Game times of the frames (over `seconds`) in which the enemy was hit.
    std::vector<float> HitTimes(const wb::EcsEntity& enemy, float seconds) {
        std::vector<float> times;
        // The limit is a point on the game clock, not a length from the call: with the clock at 2
        // s, a limit of 1 s runs no frames and returns an empty list.
        while (Now() < seconds) {
            Frame();
            // Read once after each frame, so several hits within one frame give a single time.
            if (HitPower(enemy) > 0.0f)
                times.push_back(Now());
        }
        return times;
    }

    wb::test::FakeGameData gameData;
    FakePlayerData playerData;
    testing::NiceMock<MockBattleFactory> factory;
    RecordingSoundBase sound;
};
