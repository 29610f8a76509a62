#pragma once
#include "base/Enums.h"

#include <string>
#include <utility>
#include <vector>

/// One enemy kind as the designer describes it. Read-only once loaded.
class EnemyData {
public:
    EnemyData(::EnemyType enemyType, float moveSpeed, std::vector<std::string> enemyPrefabs, float life,
              float damage)
        : enemyType(enemyType), moveSpeed(moveSpeed), enemyPrefabs(std::move(enemyPrefabs)), life(life),
          damage(damage) {}
    virtual ~EnemyData() = default;
    EnemyData(const EnemyData&) = default;
    EnemyData& operator=(const EnemyData&) = default;

    ::EnemyType EnemyType() const { return enemyType; }
    /// Walking speed (world units per second).
    virtual float MoveSpeed() const { return moveSpeed; }
    /// Look variants: template paths below assets/. An enemy is built from one at random, the boss from the
    /// first.
    const std::vector<std::string>& EnemyPrefabs() const { return enemyPrefabs; }
    /// Starting life of one enemy.
    float Life() const { return life; }
    /// Damage of one strike, and of each boss fireball.
    float Damage() const { return damage; }

private:
    ::EnemyType enemyType;
    float moveSpeed;
    std::vector<std::string> enemyPrefabs;
    float life;
    float damage;
};
