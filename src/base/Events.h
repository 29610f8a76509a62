#pragma once
#include "base/DamageSource.h"
#include "platform/ecs/EcsEntity.h"
#include "platform/scene/Object.h"

class GunData;

namespace wb {
class GameObject;
}

// Records that live until the end of the next run of the per-frame group, where they are removed
// from every entity in this order: BulletColliderEvent, CollideWithBonusEvent, EquipNewWeaponEvent.

/// A hit on the entity that carries it; a later hit in the same frame overwrites it whole, power and
/// source together.
struct BulletColliderEvent {
    float DamagePower{};
    DamageSource Source;
};

/// The hero touched a pickup (on a message entity).
struct CollideWithBonusEvent {
    wb::Handle<wb::GameObject> BonusObj;
    /// The pickup's entity from the object-to-entity map; may have been destroyed since.
    wb::EcsEntity BonusEntity;
};

/// The hero model must now show this gun (on a message entity).
struct EquipNewWeaponEvent {
    const ::GunData* GunData{};
};
