/*
 * Lets enemy systems run in tests without the game's real player, factory, sound, popups, startup
 * or scene. A system calls the interface, the double appends to a public list or raises a counter,
 * and the test reads that afterwards. Only a little behaviour is real: the player's life and wave
 * change by simple rules, and the factory creates and destroys objects in the engine it was given.
 * The remaining calls do nothing or return zero, null or an empty handle. The player and the
 * factory hold references, so the game data and the engine must outlive them.
 */
#pragma once
#include "base/IBattleFactory.h"
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/ISceneContext.h"
#include "base/ISoundBase.h"
#include "base/IStartup.h"
#include "base/IUISystem.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Engine.h"
#include "support/FakeGameData.h"
#include "support/NullPlayerLogic.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Stand-ins for the services the enemy systems call; each records what it was asked.

using wb::test::FakeGameData;

/// The hero's state with the few rules the enemies reach: life, damage, kills and waves.
class FakePlayer final : public IPlayerData, public wb::test::NullPlayerLogic {
public:
    explicit FakePlayer(const IGameData& gameData) : gameData(gameData) {}

    // Writable from tests, which set a low value to make the next hit fatal.
    wb::reactive::ReactiveProperty<float> life{100.0f};
    wb::reactive::ReactiveProperty<int> wave{0};
    // One entry for each DamageNow call, with the full damage asked for, not the life actually
    // lost.
    std::vector<float> damages;
    /// Damage credited to each of the hero's weapons.
    std::map<GunType, float> weaponDamage;
    int kills = 0;
    int nextWaveCalls = 0;

    // IPlayerData
    const View<int>& Level() const override { return zero; }
    const View<int>& Experience() const override { return zero; }
    const View<float>& Life() const override { return life; }
    const View<int>& HardCoins() const override { return zero; }
    const View<int>& UpgradeStage() const override { return zero; }
    const View<int>& CurEnemiesWave() const override { return wave; }
    // Stays at zero whatever happens; kills are counted in the plain `kills` field instead.
    const View<int>& KilledEnemies() const override { return zero; }
    const View<float>& LastGameTime() const override { return life; }
    float GetAbilityValue(Ability) const override { return 0.0f; }
    int GetAbilityLevel(Ability) const override { return 0; }
    float WeaponDamage(GunType gunType) const override {
        // Looks up with find because operator[] would add an entry and is not available on a const
        // map.
        const auto it = weaponDamage.find(gunType);
        return it == weaponDamage.end() ? 0.0f : it->second;
    }
    std::shared_ptr<const PlayerGunInfo> GetGunData(GunType) const override { return nullptr; }
    void Setup() override {}

    // IPlayerLogic
    float DamageNow(float damage) override {
        // Recorded before the check for a dead hero, so a test can see that a system struck him
        // after his death.
        damages.push_back(damage);
        if (life.Value() <= 0.0f)
            return 0.0f;
        // Life never goes below zero: 10 - 25 gives 0, which then sets the result to Lose. Later
        // calls return early and leave the result alone.
        life.SetValue(std::max(life.Value() - damage, 0.0f));
        if (life.Value() <= 0.0f)
            result.SetValue(::LevelResultState::Lose);
        return life.Value();
    }
    void KillEnemyNow() override { ++kills; }
    void AddWeaponDamage(GunType gunType, float damage) override { weaponDamage[gunType] += damage; }
    void SetEnemiesNextWave() override {
        // Counts the call even when the last wave is reached and the index stays put. With 3
        // waves, index 2 is kept because 2 + 1 < 3 is false; with no waves it stays at 0.
        ++nextWaveCalls;
        if (wave.Value() + 1 < static_cast<int>(gameData.EnemyWaves().size()))
            wave.SetValue(wave.Value() + 1);
    }

private:
    const IGameData& gameData;
    // Shared by the integer views, which return references and so need a member that lives as long
    // as the player.
    wb::reactive::ReactiveProperty<int> zero{0};
};

/// Records creations (making a plain object for each) and removes objects as the real factory does:
/// entity, map entry, then the object.
class FakeFactory final : public IBattleFactory {
public:
    struct Shot {
        EnemyType enemyType;
        glm::vec3 from;
        glm::vec3 to;
        std::string tag;
    };

    explicit FakeFactory(wb::Engine& engine) : engine(engine) {}

    std::vector<std::pair<EnemyType, glm::vec3>> enemies;
    std::vector<glm::vec3> bonuses;
    std::vector<Shot> shots;
    // Counts only objects that were found in the entity map, so a repeated or unknown Destroy does
    // not show here.
    int destroyed = 0;
    /// Made by CreateBulletForBoss; tests may dress it before the call returns.
    std::function<void(wb::GameObject&)> dressFireball = [](wb::GameObject&) {};

    void Setup() override {}
    void CreateBosses() override {}
    wb::GameObject* CreateBonus(BonusType, const glm::vec3& pos) override {
        // The position goes only into the record; the object is not moved there, so tests must
        // check the list and not the transform.
        bonuses.push_back(pos);
        return &engine.CreateObject("Bonus");
    }
    wb::GameObject* CreateBomb(const glm::vec3&, std::shared_ptr<const PlayerGunInfo>) override {
        return nullptr;
    }
    wb::GameObject* CreateRocket(std::shared_ptr<const PlayerGunInfo>, const glm::vec3&,
                                 const glm::vec3&) override {
        return nullptr;
    }
    wb::GameObject* CreateBoomerang(std::shared_ptr<const PlayerGunInfo>, wb::Transform*) override {
        return nullptr;
    }
    wb::GameObject* CreateEnemy(wb::EcsWorld*, EnemyType enemyType, const glm::vec3& plPos, bool) override {
        // No entity is made for the new object, so a later Destroy passes it by unless a test maps
        // it.
        enemies.emplace_back(enemyType, plPos);
        return &engine.CreateObject("Enemy");
    }
    void Destroy(wb::GameObject* enemyObj) override {
        wb::MapObjToEnt& map = engine.Module<wb::EcsConversion>().Map();
        if (!enemyObj || !map.ContainsKey(enemyObj))
            return;
        ++destroyed;
        // The map leads from the object to its entity, so the entity goes first, then the entry.
        // The object goes last because its pointer is the key for both steps.
        map.Get(enemyObj).Destroy();
        map.Remove(enemyObj);
        engine.Destroy(*enemyObj);
    }
    wb::GameObject* CreateBulletFor(wb::EcsWorld*, const GunData&, const WeaponElements&, const glm::vec3&,
                                    const std::string&) override {
        return nullptr;
    }
    wb::GameObject* CreateBulletForBoss(wb::EcsWorld*, const EnemyData& enemyInfo, const glm::vec3& fromPos,
                                        const glm::vec3& pos, const std::string& tag) override {
        shots.push_back({enemyInfo.EnemyType(), fromPos, pos, tag});
        wb::GameObject& fireball = engine.CreateObject("Fireball");
        // Runs before the caller receives the fireball, so components added here are already
        // present when the system looks for them. The default does nothing, but an empty function
        // would throw when called.
        dressFireball(fireball);
        return &fireball;
    }
    wb::EcsEntity GetEntityForObject(const wb::GameObject*) override { return {}; }

private:
    wb::Engine& engine;
};

class FakeSound final : public ISoundBase {
public:
    // The defaulted equality compares all three fields, so a test can match a whole list of calls,
    // order included.
    struct Call {
        SoundId sound;
        int rndFromCount;
        bool playAlways;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

    void PlaySound(SoundId sound, int rndFromCount, bool playAlways) override {
        calls.push_back({sound, rndFromCount, playAlways});
    }
    void StopSound(SoundId, int) override {}
};

class FakeUI final : public IUISystem {
public:
    // Grows with each opening and is not shortened by the close calls, so it is a history and not
    // the set of open popups.
    std::vector<std::pair<std::string, PopupArgs>> opened;

    PopupEvent& EventPopupOpened() override { return openedEvent; }
    PopupEvent& EventPopupClosed() override { return closedEvent; }
    wb::Transform* GetStaticPoputsRoot() const override { return nullptr; }
    std::vector<BasePopup*> GetOpenedPopups() const override { return {}; }
    void SetStaticPopupsRoot(wb::Transform*) override {}
    wb::Transform* GetLayerTransform(UISystemLayer) const override { return nullptr; }
    BasePopup* OpenPopup(const std::string& id, const PopupArgs& args) override {
        opened.emplace_back(id, args);
        // Null is returned for each popup, so a calling system cannot rely on getting one back.
        return nullptr;
    }
    BasePopup* OpenPopup(const std::string& id, wb::Transform*, const PopupArgs& args) override {
        // The overloads end in the first one, so an opening is recorded once, without its parent
        // or layer.
        return OpenPopup(id, args);
    }
    BasePopup* OpenPopup(const std::string& id, UISystemLayer, const PopupArgs& args) override {
        return OpenPopup(id, args);
    }
    void ClosePopup(const std::string&, wb::GameObject*) override {}
    void CloseAllOpenedPopups() override {}
    BasePopup* OpenPopup2(const std::string& id, const PopupArgs& args) override {
        return OpenPopup(id, args);
    }

private:
    PopupEvent openedEvent;
    PopupEvent closedEvent;
};

// Only counts the requests and stops no system, so the systems keep running afterwards and a
// repeated request shows up as a count above 1.
class FakeStartup final : public IStartup {
public:
    int deaths = 0;
    int moveOutStops = 0;

    void SetPause(bool) override {}
    void SetBossMode(bool) override {}
    void MainPersIsDie() override { ++deaths; }
    void StopMoveOutSytem() override { ++moveOutStops; }
};

/// The scene's objects the enemy systems reach: only the level's light matters here.
class FakeSceneContext final : public ISceneContext {
public:
    // Empty until a test assigns a light; LocationLight hands out whatever is set at the time of
    // the call.
    wb::Handle<wb::Light> light;

    wb::Handle<wb::Transform> CameraRoot() const override { return {}; }
    wb::Handle<wb::Camera> Camera() const override { return {}; }
    wb::Handle<wb::CanvasScaler> CanvasScaler() const override { return {}; }
    wb::Handle<wb::Transform> LevelRoot() const override { return {}; }
    wb::Handle<wb::Joystick> Joystick() const override { return {}; }
    wb::Handle<wb::RectTransform> GameStateRect() const override { return {}; }
    wb::Handle<wb::Light> LocationLight() const override { return light; }
};
