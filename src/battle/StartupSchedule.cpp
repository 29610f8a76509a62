/*
 * Builds the two ordered lists of systems that a battle runs: one for each frame and one for the
 * physics step. An entry pairs a newly constructed system, which it owns, with a name that may be
 * empty. The position in the vector is the run order, so moving a line changes what a system finds
 * already done by those before it. A call constructs its systems anew, so the timers and flags
 * they keep as members start fresh with the list.
 */
#include "battle/Startup.h"

#include "battle/systems/CameraFollowSystem.h"
#include "battle/systems/GameInitSystem.h"
#include "battle/systems/InputEventSystem.h"
#include "battle/systems/PlayerMoveSystem.h"
#include "battle/systems/PlayerPlaceAnimationSystem.h"
#include "battle/systems/PlayerRestoreLifeSystem.h"
#include "enemies/BulletMoveSystem.h"
#include "enemies/ChangeEnemiesWaveSystem.h"
#include "enemies/DamageSystem.h"
#include "enemies/EnemyBoss01System.h"
#include "enemies/EnemyGeneratorSystem.h"
#include "enemies/EnemyMoveOutSystem.h"
#include "enemies/EnemyMoveSystem.h"
#include "enemies/EnemyShootingSystem.h"
#include "factory/BonusTakeSystem.h"
#include "fx/DamageNumbersSystem.h"
#include "fx/HeroHurtSystem.h"
#include "fx/HitEffectsSystem.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "weapons/PlayerEquipNewWeaponSystem.h"
#include "weapons/PlayerShootingBombSystem.h"
#include "weapons/PlayerShootingBoomerangSystem.h"
#include "weapons/PlayerShootingBurstSystem.h"
#include "weapons/PlayerShootingRocketSystem.h"
#include "weapons/PlayerShootingShotgunSystem.h"

namespace {

// `T` must be default constructible; the battle's own systems receive their filters and services
// later, through `Declare`. The result is filled by position, so `ScheduledSystem` must keep the
// system first and the name second.
template <class T> Startup::ScheduledSystem Slot(std::string name) {
    return {std::make_unique<T>(), std::move(name)};
}

} // namespace

// The run order of the battle. Systems of the weapons, the enemies, the damage and the pickups take
// their places here as they are built.
std::vector<Startup::ScheduledSystem> Startup::FrameSchedule() {
    std::vector<ScheduledSystem> order;
    // Conversion comes first because PlayerPlaceAnimationSystem reads the hero's marker in its
    // `Init` and would find an empty filter before the hero is converted.
    order.push_back(Slot<wb::EcsConversionSystem>({}));
    order.push_back(Slot<GameInitSystem>({}));
    // The direction written here stays in the component until the next write, so the hero's move
    // in the physics list can read it in several steps.
    order.push_back(Slot<InputEventSystem>(INPUT_EVENT_SYSTEM_NAME));
    order.push_back(Slot<BulletMoveSystem>(BULLET_MOVE_SYSTEM_NAME));
    order.push_back(Slot<PlayerShootingPistolSystem>(PLAYER_SHOOTING_SYSTEM1_NAME));
    order.push_back(Slot<PlayerShootingUziSystem>(PLAYER_SHOOTING_SYSTEM2_NAME));
    order.push_back(Slot<PlayerShootingShotgunSystem>(PLAYER_SHOOTING_SYSTEM3_NAME));
    order.push_back(Slot<PlayerShootingAutomatSystem>(PLAYER_SHOOTING_SYSTEM4_NAME));
    order.push_back(Slot<PlayerShootingBombSystem>(PLAYER_SHOOTING_SYSTEM5_NAME));
    order.push_back(Slot<PlayerShootingRocketSystem>(PLAYER_SHOOTING_SYSTEM6_NAME));
    order.push_back(Slot<PlayerShootingBoomerangSystem>(PLAYER_SHOOTING_SYSTEM7_NAME));
    order.push_back(Slot<PlayerEquipNewWeaponSystem>({}));
    order.push_back(Slot<PlayerPlaceAnimationSystem>({}));
    order.push_back(Slot<PlayerRestoreLifeSystem>(RESTORE_LIFE_SYSTEM_NAME));
    order.push_back(Slot<ChangeEnemiesWaveSystem>(CHANGE_ENEMIES_WAVE_SYSTEM_NAME));
    order.push_back(Slot<DamageSystem>(DAMAGE_SYSTEM));
    order.push_back(Slot<HitEffectsSystem>({}));
    order.push_back(Slot<DamageNumbersSystem>({}));
    order.push_back(Slot<HeroHurtSystem>({}));
    order.push_back(Slot<BonusTakeSystem>({}));
    order.push_back(Slot<EnemyGeneratorSystem>(ENEMY_GENERATOR_SYSTEM_NAME));
    order.push_back(Slot<EnemyShootingSystem>(ENEMY_SHOOTING_SYSTEM_NAME));
    // Last in the list, so the rig is placed after the other frame systems have run.
    order.push_back(Slot<CameraFollowSystem>({}));
    return order;
}

// Movement is kept out of the frame list because PlayerMoveSystem adds a force scaled by the
// step's length to a rigid body.
std::vector<Startup::ScheduledSystem> Startup::PhysicsSchedule() {
    std::vector<ScheduledSystem> order;
    order.push_back(Slot<PlayerMoveSystem>(PLAYER_MOVE_SYSTEM_NAME));
    order.push_back(Slot<EnemyMoveSystem>(ENEMY_MOVE_SYSTEM_NAME));
    order.push_back(Slot<EnemyMoveOutSystem>(ENEMY_MOVE_OUT_SYSTEM_NAME));
    order.push_back(Slot<EnemyBoss01System>(ENEMY_BOSS01_SYSTEM_NAME));
    return order;
}
