#pragma once
#include "base/IStartup.h"
#include "platform/di/Service.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class IBattleFactory;
class IGameData;
class IPlayerData;
class IPlayerLogic;
class ISceneContext;
class ISoundBase;
class IUISystem;

/// Owns the battle: one entity world, the per-frame system group run at every frame update and the
/// physics group run at every physics step. Nothing runs until `Setup`.
class Startup : public wb::Component, public IStartup {
public:
    static constexpr const char* INPUT_EVENT_SYSTEM_NAME = "InputEventSystem";
    static constexpr const char* PLAYER_MOVE_SYSTEM_NAME = "PlayerMoveSystem";
    static constexpr const char* ENEMY_MOVE_SYSTEM_NAME = "EnemyMoveSystem";
    static constexpr const char* ENEMY_MOVE_OUT_SYSTEM_NAME = "EnemyMoveOutSystem";
    static constexpr const char* BULLET_MOVE_SYSTEM_NAME = "BulletMoveSystem";
    static constexpr const char* ENEMY_GENERATOR_SYSTEM_NAME = "EnemyGeneratorSystem";
    static constexpr const char* ENEMY_SHOOTING_SYSTEM_NAME = "EnemyShootingSystem";
    static constexpr const char* ENEMY_BOSS01_SYSTEM_NAME = "EnemyBoss01System";
    static constexpr const char* RESTORE_LIFE_SYSTEM_NAME = "RestoreLifeSystem";
    static constexpr const char* CHANGE_ENEMIES_WAVE_SYSTEM_NAME = "ChangeEnemiesWaveSystem";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM1_NAME = "PlayerShootingSystem1";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM2_NAME = "PlayerShootingSystem2";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM3_NAME = "PlayerShootingSystem3";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM4_NAME = "PlayerShootingSystem4";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM5_NAME = "PlayerShootingSystem5";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM6_NAME = "PlayerShootingSystem6";
    static constexpr const char* PLAYER_SHOOTING_SYSTEM7_NAME = "PlayerShootingSystem7";
    static constexpr const char* DAMAGE_SYSTEM = "DamageSystem";

    /// One place of a group's run order.
    struct ScheduledSystem {
        std::unique_ptr<wb::IEcsSystem> system;
        /// Empty for a system that is never switched.
        std::string name;
    };
    /// The per-frame group's systems in run order (the one-frame event removals follow them).
    static std::vector<ScheduledSystem> FrameSchedule();
    /// The physics group's systems in run order.
    static std::vector<ScheduledSystem> PhysicsSchedule();

    /// Fills the service fields from the scene's container, builds the world and both groups over the
    /// scene's converted objects, registers the services with both, initialises the groups and leaves
    /// boss mode off.
    void Setup();

    /// The services the systems get, filled by the container; unbound ones keep what they hold.
    wb::Service<IGameData> gameData;
    wb::Service<IPlayerData> playerData;
    wb::Service<IPlayerLogic> playerLogic;
    wb::Service<ISceneContext> sceneContext;
    wb::Service<IUISystem> uiSystem;
    wb::Service<IBattleFactory> battleFactory;
    wb::Service<ISoundBase> soundBase;

    void SetPause(bool pause) override;
    void SetBossMode(bool bossMode) override;
    void MainPersIsDie() override;
    void StopMoveOutSytem() override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroyed() override;

private:
    /// Switches the named system in whichever group has it. Once the battle is set up, a name no group
    /// has is a wiring fault: an assertion in debug builds, one error in release ones.
    virtual void SetSystemActive(const std::string& systemName, bool active);
    /// Every service a system of either group may declare: this object's and the engine's modules.
    void RegisterServices(wb::EcsSystems& group);
    void Teardown();

    std::unique_ptr<wb::EcsWorld> _world;
    std::unique_ptr<wb::EcsSystems> _systems;
    std::unique_ptr<wb::EcsSystems> _fixedUpdateSystems;
};
