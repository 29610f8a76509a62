/*
 * Gives a set of entity records a scene component class apiece, by deriving an empty class from
 * wb::MonoProvider with the record as template argument. The classes add no members or overrides,
 * so what they do comes from that base and from the record type. They share no state and do not
 * depend on one another.
 */
#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsProvider.h"

// Scene components that attach their designer-set record to their object's entity at conversion.

class AnimatorModelComponentProvider : public wb::MonoProvider<AnimatorModelComponent> {};
// The naming rule is the record's name plus Provider. Each is a class of its own and not an alias,
// so it has its own type name.
class BonusComponentProvider : public wb::MonoProvider<BonusComponent> {};
class CameraComponentProvider : public wb::MonoProvider<CameraComponent> {};
class DebugInfoComponentProvider : public wb::MonoProvider<DebugInfoComponent> {};
class InputEventComponentProvider : public wb::MonoProvider<InputEventComponent> {};
class MainPersAnimatorComponentProvider : public wb::MonoProvider<MainPersAnimatorComponent> {};
class MainPersPlaceComponentProvider : public wb::MonoProvider<MainPersPlaceComponent> {};
class MainPersWeaponComponentProvider : public wb::MonoProvider<MainPersWeaponComponent> {};
class MovableModelComponentProvider : public wb::MonoProvider<MovableModelComponent> {};
class RigidbodyComponentProvider : public wb::MonoProvider<RigidbodyComponent> {};
class RocketFlyPhasesProvider : public wb::MonoProvider<RocketFlyPhases> {};

// Tags go through the same base as the records above, so an object is tagged by placing the
// component on it.
class BombTagProvider : public wb::MonoProvider<BombTag> {};
class BoomerangTagProvider : public wb::MonoProvider<BoomerangTag> {};
class BuildingTagProvider : public wb::MonoProvider<BuildingTag> {};
class BulletTagProvider : public wb::MonoProvider<BulletTag> {};
class DamagableTagProvider : public wb::MonoProvider<DamagableTag> {};
class DoDamageTagProvider : public wb::MonoProvider<DoDamageTag> {};
class DyingEnemyTagProvider : public wb::MonoProvider<DyingEnemyTag> {};
class EnemyArmyTagProvider : public wb::MonoProvider<EnemyArmyTag> {};
class EnemyBossTagProvider : public wb::MonoProvider<EnemyBossTag> {};
class EnemyShooterArmyTagProvider : public wb::MonoProvider<EnemyShooterArmyTag> {};
class PlayerTagProvider : public wb::MonoProvider<PlayerTag> {};
class RocketTagProvider : public wb::MonoProvider<RocketTag> {};
