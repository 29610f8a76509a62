#pragma once
#include "base/IBattleFactory.h"
#include "base/IGameData.h"
#include "base/ProjectileWeapon.h"
#include "platform/di/Service.h"
#include "platform/scene/Component.h"

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>
#include <vector>

namespace wb {
class MapObjToEnt;
class Template;
} // namespace wb
class GameObjectPool;

/// Makes and removes the battle's objects from their templates, under the three parents of the
/// scene; the only code that knows those templates.
class BattleFactory final : public wb::Component, public IBattleFactory {
public:
    wb::Service<IGameData> gameData;
    std::vector<ProjectileWeapon> weaponsList;
    wb::Handle<wb::Transform> enemiesRoot;
    wb::Handle<wb::Transform> bulletsRoot;
    wb::Handle<wb::Transform> bonusesRoot;
    wb::TemplateRef expPrefab;
    wb::TemplateRef bombPrefab;
    wb::TemplateRef rocketPrefab;
    wb::TemplateRef boomerangPrefab;
    /// One is picked at random for each boss throw.
    std::vector<wb::TemplateRef> boss01BulletPrefabs;
    /// Filled by `Setup`.
    std::vector<wb::Handle<wb::Transform>> bossSpawnPoints;

    /// Half-axes of the spawn ellipse around the hero, along x and along z.
    static constexpr float SPAWN_RADIUS_X = 16.0f;
    static constexpr float SPAWN_RADIUS_Z = 21.0f;
    /// Spawn bearings are drawn from this range (degrees), which leaves out the sector ahead (+z).
    static constexpr float SPAWN_ANGLE_MIN = 145.0f;
    static constexpr float SPAWN_ANGLE_MAX = 395.0f;
    static constexpr float BOSS_DROP_HEIGHT = 30.0f;
    static constexpr float BOSS_BULLET_FORCE = 1000.0f;
    static constexpr float BOSS_BULLET_LIFE_TIME = 5.0f;

    void Setup() override;
    void CreateBosses() override;
    wb::GameObject* CreateBonus(BonusType bonusType, const glm::vec3& pos) override;
    wb::GameObject* CreateBomb(const glm::vec3& pos, std::shared_ptr<const PlayerGunInfo> gunInfo) override;
    wb::GameObject* CreateRocket(std::shared_ptr<const PlayerGunInfo> gunInfo, const glm::vec3& fromPos,
                                 const glm::vec3& toPos) override;
    wb::GameObject* CreateBoomerang(std::shared_ptr<const PlayerGunInfo> gunInfo,
                                    wb::Transform* trSourcer) override;
    wb::GameObject* CreateEnemy(wb::EcsWorld* world, EnemyType enemyType, const glm::vec3& plPos,
                                bool selfDestroy) override;
    void Destroy(wb::GameObject* enemyObj) override;
    wb::GameObject* CreateBulletFor(wb::EcsWorld* world, const GunData& gunData, const WeaponElements& weapon,
                                    const glm::vec3& toPos, const std::string& tag) override;
    wb::GameObject* CreateBulletForBoss(wb::EcsWorld* world, const EnemyData& enemyInfo,
                                        const glm::vec3& fromPos, const glm::vec3& pos,
                                        const std::string& tag) override;
    wb::EcsEntity GetEntityForObject(const wb::GameObject* obj) override;

protected:
    void Start() override;

private:
    [[nodiscard]] glm::vec3 GetNextEnemyPos(const glm::vec3& plPos);
    [[nodiscard]] const EnemyData* FindEnemy(EnemyType enemyType) const;
    /// A copy of `source` under `parent`; null when there is no template.
    wb::GameObject* Copy(const wb::Template* source, wb::Transform* parent);
    wb::GameObject* CopyAt(const wb::Template* source, const glm::vec3& position, const glm::quat& rotation,
                           wb::Transform* parent);
    /// A projectile thrown along `from`'s forward with a push drawn from the entry's range.
    void Throw(const ProjectileWeapon& entry, const wb::Transform& from);
    /// The entry's tracer, if it has one, flown from the muzzle towards the target.
    void FlyTracer(const ProjectileWeapon& entry, const glm::vec3& from, const glm::vec3& toPos);
    /// A shot's short-lived object (flash, shell, pellet) from the pool of its template, placed under
    /// `parent` at the world pose; its template's return timer hides it again. Null without a template.
    wb::GameObject* FromPool(const wb::TemplateRef& prefab, const glm::vec3& position,
                             const glm::quat& rotation, wb::Transform* parent);
    [[nodiscard]] wb::MapObjToEnt& Map() const;

    /// The shot objects' pools, by template path; made on first use, on this object.
    std::map<std::string, wb::Handle<GameObjectPool>> shotPools;
};
