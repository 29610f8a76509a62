#pragma once
#include "base/BattleEnums.h"
#include "base/DamageSource.h"
#include "base/Enums.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class GunData;
class PlayerGunInfo;

namespace wb {
class GameObject;
class ParticleEffect;
class Transform;
} // namespace wb

// Marks that single out a kind of entity, most of them with its data. A thrown weapon shares the
// ownership of its gun, so the gun outlives a level-up that replaces it in the player data.

struct BombTag {
    /// The dynamite gun as the player owned it at the throw.
    std::shared_ptr<const PlayerGunInfo> GunData;
    ::BombState BombState{};
    /// While idle: seconds left on the fuse; after the explosion: seconds since it.
    float ExistTime{};
    /// The dynamite model, hidden at the explosion.
    wb::Handle<wb::Transform> BombTr;
    /// The explosion effect, shown and scaled at the explosion.
    wb::Handle<wb::Transform> ExplosionTr;
};

struct BoomerangTag {
    std::shared_ptr<const PlayerGunInfo> GunData;
    /// What the boomerang circles around (the hero).
    wb::Handle<wb::Transform> SniperTr;
    /// Flight progress; grows by 0.5 per second.
    float FlyKoeff{};
    /// Base direction of the throw (radians).
    float FlyAngle{};
    std::vector<wb::Handle<wb::Transform>> Effects;
};

struct BuildingTag {
    ::BuildingType BuildingType{};
};

struct BulletTag {
    /// Travel per second.
    glm::vec3 Direction{0.0f};
    /// Seconds left before the bullet is destroyed.
    float LifeTime{};
};

struct DamagableTag {
    /// The entity dies when it falls to 0 or below.
    float Life{};
    /// Played at every hit.
    wb::Handle<wb::ParticleEffect> DieParticles;
    wb::Handle<wb::GameObject> lifeLineUI;
};

struct DoDamageTag {
    /// Damage dealt on contact.
    float Damage{};
    /// The object is destroyed after its first damaging contact.
    bool SelfDestroy{};
    /// Whose damage it is; set by the factory.
    DamageSource Source;
};

struct DyingEnemyTag {
    /// 0 just killed, 1 death animation playing, 2 sinking into the ground.
    int Ani{};
    /// Seconds in the current stage.
    float Timer{};
};

struct EnemyArmyTag {
    ::EnemyType EnemyType{};
};

struct EnemyBossTag {
    /// 0 dropping in, 1 pausing, 2 throwing, 3 walking.
    int State{};
    /// Seconds in the current phase.
    float StateTime{};
    /// Shown when the boss lands.
    wb::Handle<wb::GameObject> initDropEffect;
    /// Where the drop begins: the spawn point raised by 30 units.
    glm::vec3 startPosition{0.0f};
    /// Where the drop ends: the spawn point.
    glm::vec3 fightPosition{0.0f};
    /// Fireball start when `Param2Int` is 2.
    wb::Handle<wb::Transform> leftHandBullet;
    /// Fireball start when `Param2Int` is 1.
    wb::Handle<wb::Transform> rightHandBullet;
    /// Length of the current phase (s), drawn when it starts.
    float Param1Float{};
    /// Attacking hand of the current throw (1 or 2), also the animator's "attack".
    int Param2Int{};
    /// The current throw's fireball has left the hand.
    bool Dropped{};
};

struct EnemyShooterArmyTag {
    /// Seconds until the next shot; re-armed by adding `ShootingInverval`.
    float LastShootingTime{};
    /// Seconds between shots.
    float ShootingInverval{};
};

struct PlayerBulletTag {
    std::shared_ptr<const ::GunData> GunData;
    glm::vec3 FromPos{0.0f};
    glm::vec3 ToPos{0.0f};
    float ExistTime{};
};

/// Marks the hero.
struct PlayerTag {};

struct RocketTag {
    std::shared_ptr<const PlayerGunInfo> GunData;
    /// Set at launch; nothing counts it down.
    float ExistTime{};
    /// The point the rocket steers to.
    glm::vec3 TargetPos{0.0f};
};
