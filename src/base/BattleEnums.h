#pragma once

/// Clip numbers of an enemy model without an animator (`AnimatorModelComponent.animationNames`).
enum class EnemyAnimation : int { Idle = 0, Run = 1, Attack = 2, Die = 3 };

/// Kind of pickup.
enum class BonusType : int { Experience = 0, Coins = 1 };

enum class RocketFlyPhase : int { StartUp = 0, FlyToTarget = 1, Boom = 2 };

/// A dynamite bomb's fuse is burning (`Idle`) or it has gone off; nothing sets `Destroy`.
enum class BombState : int { Idle = 0, Explosion = 1, Destroy = 2 };

enum class BuildingType : int { Swordsmans = 0, Archers = 1 };
