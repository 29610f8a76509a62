#pragma once
#include "base/BattleEnums.h"
#include "base/Enums.h"
#include "platform/ecs/EcsEntity.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

class EnemyData;
class GunData;
class PlayerGunInfo;
struct WeaponElements;

namespace wb {
class EcsWorld;
class GameObject;
class Transform;
} // namespace wb

/// Creation and removal of every battle object. Created objects become entities when they start,
/// after the call returns; the records written here are taken over by those entities. Results are
/// null when nothing was created. Gun records passed in must outlive the objects made from them.
class IBattleFactory {
public:
    virtual ~IBattleFactory() = default;

    /// Reads the boss spawn points; once per battle.
    virtual void Setup() = 0;
    /// One boss above each boss spawn point.
    virtual void CreateBosses() = 0;
    virtual wb::GameObject* CreateBonus(BonusType bonusType, const glm::vec3& pos) = 0;
    virtual wb::GameObject* CreateBomb(const glm::vec3& pos,
                                       std::shared_ptr<const PlayerGunInfo> gunInfo) = 0;
    virtual wb::GameObject* CreateRocket(std::shared_ptr<const PlayerGunInfo> gunInfo,
                                         const glm::vec3& fromPos, const glm::vec3& toPos) = 0;
    virtual wb::GameObject* CreateBoomerang(std::shared_ptr<const PlayerGunInfo> gunInfo,
                                            wb::Transform* trSourcer) = 0;
    /// An enemy of the kind on the spawn ellipse around `plPos`; null (and an error) for an unknown kind.
    virtual wb::GameObject* CreateEnemy(wb::EcsWorld* world, EnemyType enemyType, const glm::vec3& plPos,
                                        bool selfDestroy) = 0;
    /// Removes the object with its entity; an object without an entity is left alone.
    virtual void Destroy(wb::GameObject* enemyObj) = 0;
    /// The effects of one shot (flash, shell, thrown pellets or projectiles); returns the flash, or null
    /// (and an error) when the gun has no `weaponsList` entry.
    virtual wb::GameObject* CreateBulletFor(wb::EcsWorld* world, const GunData& gunData,
                                            const WeaponElements& weapon, const glm::vec3& toPos,
                                            const std::string& tag) = 0;
    /// A boss fireball from `fromPos` towards `pos` that hits objects tagged `tag`.
    virtual wb::GameObject* CreateBulletForBoss(wb::EcsWorld* world, const EnemyData& enemyInfo,
                                                const glm::vec3& fromPos, const glm::vec3& pos,
                                                const std::string& tag) = 0;
    /// The object's entity, or the null entity when it has none.
    virtual wb::EcsEntity GetEntityForObject(const wb::GameObject* obj) = 0;
};
