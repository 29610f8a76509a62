#pragma once
#include "base/BattleEnums.h"
#include "base/Enums.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace wb {
class Animator;
class ClipPlayer;
class GameObject;
class ParticleEffect;
class Rigidbody;
class Text;
class Transform;
} // namespace wb

// What the battle's entities are made of. Handles name engine things the scene owns and may read
// as empty; records are read and written in place through their filters.

struct AnimatorModelComponent {
    /// Seconds in the current step of the attack cycle; reset at each step change.
    float AniTimer{};
    /// Attack cycle step: 0 not started, 1 running to the hero, 2 winding up, 3 recovering.
    int AniState{};
    wb::Handle<wb::Animator> animator;
    /// Used instead of `animator` on models that only play clips.
    wb::Handle<wb::ClipPlayer> animation;
    /// Clip names by clip number (`EnemyAnimation`).
    std::vector<std::string> animationNames;
};

struct BonusComponent {
    ::BonusType BonusType{};
    /// Amount granted on pickup.
    int Value{};
    wb::Handle<wb::Transform> Transform;
};

struct CameraComponent {
    /// What the rig follows (the hero).
    wb::Handle<wb::Transform> Target;
    /// Target position minus rig position, measured at the camera system's first run.
    glm::vec3 StartDelta{0.0f};
    /// The rig that is moved.
    wb::Handle<wb::Transform> Transform;
};

struct DebugInfoComponent {
    /// Label that shows frames per second.
    wb::Handle<wb::Text> fpsValue;
};

struct InputEventComponent {
    /// This frame's stick direction scaled to length 1 (or zero at rest): x horizontal, y vertical, z 0.
    glm::vec3 Direction{0.0f};
};

/// The hero model's facing (`TopDir`) and the direction its legs move (`BottomDir`), degrees on the
/// ground from +x toward +z.
struct MainPersAnimatorComponent {
    /// The model's animator; its transform is turned to face `TopDir`.
    wb::Handle<wb::Animator> animator;
    float TopDir{};
    /// Kept in [0, 360).
    float BottomDir{};

    /// Bearing from `plTr` to `toTr` on the ground, in [0, 360).
    [[nodiscard]] float GetTopDirFor(const wb::Transform& plTr, const wb::Transform& toTr) const;
    /// Stores the facing and turns the model about the vertical axis to it at once.
    void SetTopDirNow(float topDir);
    /// Stores the movement direction, re-applies the facing and tells the animator "move" and, when
    /// moving, "move-dir".
    void SetBottomDir(float bottomDir, bool moveNow);
    /// "move-dir" for movement `bottomDir` while facing `topDir`: 0 ahead, then clockwise seen from
    /// above in steps of 45°, 2 the hero's right, 4 behind, 6 left; -1 when no sector holds it.
    [[nodiscard]] static int GetMoveDir(float topDir, float bottomDir);
};

/// The marker under the hero that pulses and flashes red on a hit.
struct MainPersPlaceComponent {
    wb::Handle<wb::Transform> PlaceTr;
    /// Set when the hero is hit; cleared when the flash ends.
    bool DamagedNow{};
};

/// One gun model the hero can hold.
struct WeaponElements {
    ::GunType GunType{};
    wb::Handle<wb::Transform> SpawnLocatorMuzzleFlare;
    /// Where shells leave and thrown projectiles start.
    std::vector<wb::Handle<wb::Transform>> ShellLocators;
    wb::Handle<wb::GameObject> weaponObj;
    /// Played at every shot.
    std::vector<wb::Handle<wb::ParticleEffect>> CustomEffects;
};

struct MainPersWeaponComponent {
    /// Seconds during which the guns own the hero's facing; counted down while the hero moves.
    float ShootingControlTimer{};
    std::vector<::WeaponElements> WeaponElements;
};

struct MovableModelComponent {
    /// Movement speed factor.
    float MoveSpeed{};
    wb::Handle<wb::Transform> Transform;
};

struct RigidbodyComponent {
    /// The body movement forces go to.
    wb::Handle<wb::Rigidbody> Rigidbody;
};

struct RocketFlyPhases {
    RocketFlyPhase FlyPhase{};
    /// Unit flight direction, turned toward the target each frame.
    glm::vec3 velocityDir{0.0f};
    /// Not steered by; the rocket follows `RocketTag.TargetPos`.
    glm::vec3 TargetPos{0.0f};
    wb::Handle<wb::GameObject> rocketObj;
    wb::Handle<wb::GameObject> flyTraceEffect;
    wb::Handle<wb::GameObject> explosionEffect;
};
