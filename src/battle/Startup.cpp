/*
 * Builds, runs, switches and tears down the battle's two system groups, which share one entity
 * world. Setup creates everything in dependency order, after which Update and FixedUpdate each run
 * their own group. The pause, boss mode and end-of-battle calls keep no state of their own: they
 * walk fixed lists of names and pass each to SetSystemActive, so the last call to touch a system
 * decides whether it runs.
 */
#include "battle/Startup.h"

#include "base/Events.h"
#include "base/IBattleFactory.h"
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/ISceneContext.h"
#include "base/ISoundBase.h"
#include "base/IUISystem.h"
#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"
#include "platform/core/Log.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/scene/Engine.h"

#include <array>
#include <cassert>

namespace {

/// Switched off while paused and back on after, whatever boss mode or death had set.
constexpr std::array PAUSED_SYSTEMS = {
    Startup::INPUT_EVENT_SYSTEM_NAME,         Startup::PLAYER_MOVE_SYSTEM_NAME,
    Startup::ENEMY_MOVE_SYSTEM_NAME,          Startup::BULLET_MOVE_SYSTEM_NAME,
    Startup::ENEMY_GENERATOR_SYSTEM_NAME,     Startup::ENEMY_SHOOTING_SYSTEM_NAME,
    Startup::RESTORE_LIFE_SYSTEM_NAME,        Startup::PLAYER_SHOOTING_SYSTEM1_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM2_NAME,    Startup::PLAYER_SHOOTING_SYSTEM3_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM4_NAME,    Startup::PLAYER_SHOOTING_SYSTEM5_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM6_NAME,    Startup::PLAYER_SHOOTING_SYSTEM7_NAME,
    Startup::CHANGE_ENEMIES_WAVE_SYSTEM_NAME, Startup::DAMAGE_SYSTEM,
};

/// Off in boss mode: the waves and the chase.
constexpr std::array WAVE_SYSTEMS = {
    Startup::ENEMY_MOVE_SYSTEM_NAME,
    Startup::ENEMY_GENERATOR_SYSTEM_NAME,
    Startup::CHANGE_ENEMIES_WAVE_SYSTEM_NAME,
};

/// On in boss mode: the retreat of the zombies left and the boss.
constexpr std::array BOSS_SYSTEMS = {
    Startup::ENEMY_MOVE_OUT_SYSTEM_NAME,
    Startup::ENEMY_BOSS01_SYSTEM_NAME,
};

/// Off once the hero is dead or the boss beaten: what moves, shoots, spawns, regenerates and damages.
constexpr std::array STOPPED_AT_THE_END = {
    Startup::INPUT_EVENT_SYSTEM_NAME,      Startup::PLAYER_MOVE_SYSTEM_NAME,
    Startup::ENEMY_MOVE_SYSTEM_NAME,       Startup::ENEMY_GENERATOR_SYSTEM_NAME,
    Startup::ENEMY_SHOOTING_SYSTEM_NAME,   Startup::RESTORE_LIFE_SYSTEM_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM1_NAME, Startup::PLAYER_SHOOTING_SYSTEM2_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM3_NAME, Startup::PLAYER_SHOOTING_SYSTEM4_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM5_NAME, Startup::PLAYER_SHOOTING_SYSTEM6_NAME,
    Startup::PLAYER_SHOOTING_SYSTEM7_NAME, Startup::DAMAGE_SYSTEM,
    Startup::ENEMY_BOSS01_SYSTEM_NAME,
};

} // namespace

void Startup::Setup() {
    // Ends a battle that is still running, so Setup can be called again for a fresh one.
    Teardown();
    _world = std::make_unique<wb::EcsWorld>();
    _systems = std::make_unique<wb::EcsSystems>(*_world);
    _fixedUpdateSystems = std::make_unique<wb::EcsSystems>(*_world);

    // Must come before RegisterServices, which reads the service fields filled here.
    MonoInjectionExtension::Inject(*this);
    for (ScheduledSystem& slot : FrameSchedule())
        _systems->Add(std::move(slot.system), std::move(slot.name));
    // Added after the scheduled systems, so an event lasts until the later systems of the same
    // pass have seen it.
    _systems->OneFrame<BulletColliderEvent>()
        .OneFrame<CollideWithBonusEvent>()
        .OneFrame<EquipNewWeaponEvent>();
    RegisterServices(*_systems);
    // The physics group is still empty while this runs, so a switch made from here can't find a
    // system that only that group has.
    _systems->Init();

    for (ScheduledSystem& slot : PhysicsSchedule())
        _fixedUpdateSystems->Add(std::move(slot.system), std::move(slot.name));
    RegisterServices(*_fixedUpdateSystems);
    _fixedUpdateSystems->Init();

    // Needs both groups filled, because the names are looked up in them.
    SetBossMode(false);
}

void Startup::RegisterServices(wb::EcsSystems& group) {
    wb::Engine& engine = GetEngine();
    wb::EcsConversion& conversion = engine.Module<wb::EcsConversion>();
    // The systems reach the battle's switches through IStartup, which is this object.
    group.Register<IGameData>(gameData.Get())
        .Register<IPlayerData>(playerData.Get())
        .Register<IPlayerLogic>(playerLogic.Get())
        .Register<ISceneContext>(sceneContext.Get())
        .Register<IUISystem>(uiSystem.Get())
        .Register<IBattleFactory>(battleFactory.Get())
        .Register<IStartup>(this)
        .Register<ISoundBase>(soundBase.Get())
        .Register(&engine.Clock())
        .Register(&engine.Rng())
        .Register(&engine.Module<wb::PreferencesModule>())
        .Register(&engine.Module<wb::ReactiveModule>().Scheduler())
        .Register(&conversion)
        .Register(&conversion.Map());
}

void Startup::Update() {
    if (_systems)
        _systems->Run();
}

void Startup::FixedUpdate() {
    if (_fixedUpdateSystems)
        _fixedUpdateSystems->Run();
}

void Startup::OnDestroyed() {
    Teardown();
}

void Startup::Teardown() {
    // The frame group stands for the whole battle: without it there is nothing to release, so a
    // second call does nothing.
    if (!_systems)
        return;
    // Runs while the world still exists, since the systems refer to it.
    _systems->Destroy();
    _systems.reset();
    // The physics group has no destroy steps, but it refers to the world, so it goes first.
    _fixedUpdateSystems.reset();
    _world->Destroy();
    _world.reset();
}

void Startup::SetPause(bool pause) {
    if (const ISceneContext* context = sceneContext.Get())
        if (wb::Joystick* joystick = context->Joystick().Get())
            joystick->Owner().SetActive(!pause);
    for (const char* name : PAUSED_SYSTEMS)
        SetSystemActive(name, !pause);
}

// The two lists move in opposite directions, so one call swaps the chase for the retreat, or back.
void Startup::SetBossMode(bool bossMode) {
    for (const char* name : WAVE_SYSTEMS)
        SetSystemActive(name, !bossMode);
    for (const char* name : BOSS_SYSTEMS)
        SetSystemActive(name, bossMode);
}

// BulletMoveSystem is not in the list, so bullets already in flight keep moving.
void Startup::MainPersIsDie() {
    for (const char* name : STOPPED_AT_THE_END)
        SetSystemActive(name, false);
}

// Leaves the boss system as it is; the next SetBossMode(true) switches the retreat on again.
void Startup::StopMoveOutSytem() {
    SetSystemActive(ENEMY_MOVE_OUT_SYSTEM_NAME, false);
}

void Startup::SetSystemActive(const std::string& systemName, bool active) {
    // A switch asked for before Setup is dropped, not remembered.
    if (!_systems && !_fixedUpdateSystems)
        return; // no battle yet
    bool found = false;
    // Both groups are searched, so callers needn't know which one holds a system, and a name
    // present in both is switched in both.
    for (wb::EcsSystems* group : {_systems.get(), _fixedUpdateSystems.get()}) {
        if (!group)
            continue;
        if (const int index = group->GetNamedRunSystem(systemName); index != wb::EcsSystems::NOT_FOUND) {
            group->SetRunSystemState(index, active);
            found = true;
        }
    }
    if (!found) {
        wb::log::Error("Startup: no scheduled system is named \"{0}\"", systemName);
        assert(found && "a switch names a system that is not scheduled");
    }
}
