/*
 * Builds battle objects by copying a template under one of the scene parents and then filling the
 * records held by the copy's provider components. Enemies, bosses, bonuses, bombs, rockets,
 * boomerangs and boss bullets are fresh copies, while the flash, tracer, shell and pellets of a
 * shot come from pools kept per template path. A missing template or record gives a null object,
 * so callers must check the result. Start has to inject the game data before enemies can be found,
 * and Setup has to collect the spawn points before CreateBosses walks them.
 */
#include "factory/BattleFactory.h"

#include "base/Constants.h"
#include "base/PlayerGunInfo.h"
#include "base/Providers.h"
#include "factory/ContactSenders.h"
#include "flow/ContextRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Tracer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "toolkit/scene/GameObjectPool.h"

#include <glm/gtc/constants.hpp>

namespace {

// Pi divided by 180, so the lowest spawn bearing of 145 degrees becomes about 2.53 radians.
constexpr float DEG_TO_RAD = 0.017453292f;

/// The value of the object's provider of type P, or null when the object has none.
template <class P> auto* ProviderValue(wb::GameObject& object) {
    // The result points into the component itself, so writing through it changes the object's own
    // record. It must not be kept longer than the component lives.
    P* provider = object.GetComponent<P>();
    return provider ? &provider->value : nullptr;
}

// An object without a rigid body is left as it is.
void PushForward(wb::GameObject& object, const wb::Transform& along, float force) {
    if (auto* body = object.GetComponent<wb::Rigidbody>())
        body->AddForce(along.Forward() * force);
}

} // namespace

// Until the injection has filled gameData, FindEnemy returns null and neither enemies nor bosses
// can be made.
void BattleFactory::Start() {
    MonoInjectionExtension::Inject(*this);
}

void BattleFactory::Setup() {
    // Clearing first lets a repeated call replace the points instead of doubling them, which would
    // drop two bosses on each.
    bossSpawnPoints.clear();
    for (wb::GameObject* point : GetEngine().FindAllWithTag(std::string(Constants::TAG_ENEMY_SPAWN_POINT)))
        bossSpawnPoints.emplace_back(&point->GetTransform());
}

// Bosses use the first template of the Boss1 record, with no random pick as in CreateEnemy. The
// template is loaded once and copied for each point.
void BattleFactory::CreateBosses() {
    const EnemyData* boss = FindEnemy(EnemyType::Boss1);
    // The emptiness check must come before front(), which is undefined on an empty list.
    if (!boss || boss->EnemyPrefabs().empty())
        return;
    const wb::Template* source =
        GetEngine().Module<wb::Resources>().LoadTemplate(boss->EnemyPrefabs().front());
    for (const wb::Handle<wb::Transform>& point : bossSpawnPoints) {
        // A point that no longer resolves is skipped, and the remaining points still get their
        // boss.
        if (!point)
            continue;
        const glm::vec3 fightPosition = point->Position();
        // The boss starts 30 units above its point: for a point at height 2 it is placed at 32,
        // and its record keeps both positions for the way down.
        const glm::vec3 startPosition = fightPosition + BOSS_DROP_HEIGHT * glm::vec3(0.0f, 1.0f, 0.0f);
        wb::GameObject* copy = Copy(source, enemiesRoot.Get());
        if (!copy)
            return;
        copy->GetTransform().SetPosition(startPosition);
        if (auto* tag = ProviderValue<EnemyBossTagProvider>(*copy)) {
            tag->State = 0;
            tag->StateTime = 0.0f;
            tag->startPosition = startPosition;
            tag->fightPosition = fightPosition;
            tag->Param1Float = 0.0f;
            tag->Param2Int = 0;
            tag->Dropped = false;
        }
        // The whole record is replaced, so both pointers start as null and nothing set in the
        // template survives.
        if (auto* damagable = ProviderValue<DamagableTagProvider>(*copy))
            *damagable = {boss->Life(), nullptr, nullptr};
    }
}

// Experience is the one kind with a template here; for any other kind the result is null.
wb::GameObject* BattleFactory::CreateBonus(BonusType bonusType, const glm::vec3& pos) {
    if (bonusType != BonusType::Experience)
        return nullptr;
    wb::GameObject* copy = Copy(expPrefab.Get(GetEngine()), bonusesRoot.Get());
    if (copy)
        copy->GetTransform().SetPosition(pos);
    return copy;
}

// The bomb starts idle with a full timer in ExistTime. ContactBombEventSender sets that same field
// to zero when a matching object touches the bomb while it is idle.
wb::GameObject* BattleFactory::CreateBomb(const glm::vec3& pos,
                                          std::shared_ptr<const PlayerGunInfo> gunInfo) {
    wb::GameObject* copy = Copy(bombPrefab.Get(GetEngine()), bulletsRoot.Get());
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(pos);
    if (auto* tag = ProviderValue<BombTagProvider>(*copy)) {
        tag->GunData = gunInfo;
        tag->BombState = BombState::Idle;
        tag->ExistTime = Constants::BOMB_TIMER;
    }
    return copy;
}

wb::GameObject* BattleFactory::CreateRocket(std::shared_ptr<const PlayerGunInfo> gunInfo,
                                            const glm::vec3& fromPos, const glm::vec3& toPos) {
    wb::GameObject* copy = Copy(rocketPrefab.Get(GetEngine()), bulletsRoot.Get());
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(fromPos);
    // The gun record can be moved here because nothing below reads it again. Without a provider it
    // is simply released on return.
    if (auto* tag = ProviderValue<RocketTagProvider>(*copy))
        *tag = {std::move(gunInfo), Constants::ROCKET_TIMER, toPos};
    return copy;
}

// The thrower may be null; the copy then stays where its template puts it. The gun record must not
// be null when the template carries a damage provider, because its power and type are read below.
wb::GameObject* BattleFactory::CreateBoomerang(std::shared_ptr<const PlayerGunInfo> gunInfo,
                                               wb::Transform* trSourcer) {
    wb::GameObject* copy = Copy(boomerangPrefab.Get(GetEngine()), bulletsRoot.Get());
    if (!copy)
        return nullptr;
    if (trSourcer)
        copy->GetTransform().SetPosition(trSourcer->Position());
    if (auto* tag = ProviderValue<BoomerangTagProvider>(*copy)) {
        // Copied rather than moved, since the damage record below still reads gunInfo.
        tag->GunData = gunInfo;
        tag->SniperTr = trSourcer;
        tag->FlyKoeff = 0.0f;
        // Any direction of the full circle, from minus pi to pi, so that throws do not all start
        // on the same bearing.
        tag->FlyAngle = Rng().Range(-glm::pi<float>(), glm::pi<float>());
    }
    if (auto* damage = ProviderValue<DoDamageTagProvider>(*copy))
        *damage = {gunInfo->DamagePower(), false, DamageSource::FromGun(gunInfo->GunType())};
    return copy;
}

// Creates one enemy on the spawn ellipse around plPos, with a look picked at random from its
// record's templates. An unknown type is logged, while a record without templates gives null
// silently.
wb::GameObject* BattleFactory::CreateEnemy(wb::EcsWorld* /*world*/, EnemyType enemyType,
                                           const glm::vec3& plPos, bool selfDestroy) {
    const EnemyData* info = FindEnemy(enemyType);
    if (!info) {
        wb::log::Error("Cannot create enemy type of " + EnumName(enemyType));
        return nullptr;
    }
    const std::vector<std::string>& prefabs = info->EnemyPrefabs();
    if (prefabs.empty())
        return nullptr;
    // The upper bound has to be exclusive for the index to stay valid: three templates allow 0, 1
    // and 2. The empty list is ruled out above.
    const std::string& path =
        prefabs[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(prefabs.size())))];
    wb::GameObject* copy = Copy(GetEngine().Module<wb::Resources>().LoadTemplate(path), enemiesRoot.Get());
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(GetNextEnemyPos(plPos));
    // Only these two fields are set; the rest of the record keeps the template's values, unlike
    // the full replacement in CreateBosses.
    if (auto* damagable = ProviderValue<DamagableTagProvider>(*copy)) {
        damagable->Life = info->Life();
        damagable->lifeLineUI = nullptr;
    }
    // The record points at the copy's own transform, so it is valid only as long as the object.
    if (auto* movable = ProviderValue<MovableModelComponentProvider>(*copy))
        *movable = {info->MoveSpeed(), &copy->GetTransform()};
    // With selfDestroy set, a ContactEventSender on this object removes it after its first hit.
    if (auto* damage = ProviderValue<DoDamageTagProvider>(*copy))
        *damage = {info->Damage(), selfDestroy, DamageSource::FromEnemy(enemyType)};
    return copy;
}

// Removes a mapped object together with its entity. Null and unmapped objects are ignored, so a
// second call for the same object does nothing.
void BattleFactory::Destroy(wb::GameObject* enemyObj) {
    wb::MapObjToEnt& map = Map();
    if (!enemyObj || !map.ContainsKey(enemyObj))
        return;
    // The entity and the map entry go before the object, because both are looked up by the
    // object's address.
    map.Get(enemyObj).Destroy();
    map.Remove(enemyObj);
    GetEngine().Destroy(*enemyObj);
}

// Plays everything one shot shows: flash, tracer, shell, thrown bombs, weapon effects and pellets.
// The result is the flash alone, so null can also mean a shot without a muzzle locator or a flash
// template, not just an unknown weapon.
wb::GameObject* BattleFactory::CreateBulletFor(wb::EcsWorld* /*world*/, const GunData& gunData,
                                               const WeaponElements& weapon, const glm::vec3& toPos,
                                               const std::string& /*tag*/) {
    const ProjectileWeapon* entry = nullptr;
    // The first entry of the gun's type wins; later duplicates are never reached.
    for (const ProjectileWeapon& candidate : weaponsList)
        if (candidate.GunType == gunData.GunType()) {
            entry = &candidate;
            break;
        }
    if (!entry) {
        wb::log::Error("Cannot find bullet for weapon: " + EnumName(gunData.GunType()));
        return nullptr;
    }

    wb::GameObject* flash = nullptr;
    if (const wb::Transform* locator = weapon.SpawnLocatorMuzzleFlare.Get()) {
        // With the weapon's model as its parent the flash follows the gun while it shows.
        wb::Transform* model = weapon.weaponObj ? &weapon.weaponObj->GetTransform() : nullptr;
        flash = FromPool(entry->muzzleflare, locator->Position(), locator->Rotation(), model);
        FlyTracer(*entry, locator->Position(), toPos);
    }

    // Set only when a shell is ejected, so pellets need an entry with shells and a live first
    // shell locator.
    const wb::Transform* pelletLocator = nullptr;
    if (entry->hasShells && !weapon.ShellLocators.empty() && weapon.ShellLocators.front()) {
        pelletLocator = weapon.ShellLocators.front().Get();
        FromPool(entry->shellPrefab, pelletLocator->Position(), pelletLocator->Rotation(), bulletsRoot.Get());
    }
    // Every live shell locator throws one bomb, so a weapon with two locators throws two.
    if (entry->hasBombs)
        for (const wb::Handle<wb::Transform>& locator : weapon.ShellLocators)
            if (locator)
                Throw(*entry, *locator);
    for (const wb::Handle<wb::ParticleEffect>& effect : weapon.CustomEffects)
        if (effect)
            effect->Play();
    // Each pellet draws its own push between min and max, which spreads them along the same
    // forward direction. A pellet the pool cannot supply is skipped without stopping the others.
    if (entry->shotgunBehavior && pelletLocator)
        for (int i = 0; i < entry->shotgunPellets; ++i)
            if (wb::GameObject* pellet = FromPool(entry->bombPrefab, pelletLocator->Position(),
                                                  pelletLocator->Rotation(), bulletsRoot.Get()))
                PushForward(*pellet, *pelletLocator, Rng().Range(entry->min, entry->max));
    return flash;
}

wb::GameObject* BattleFactory::CreateBulletForBoss(wb::EcsWorld* /*world*/, const EnemyData& enemyInfo,
                                                   const glm::vec3& fromPos, const glm::vec3& pos,
                                                   const std::string& tag) {
    if (boss01BulletPrefabs.empty())
        return nullptr;
    const auto pick = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(boss01BulletPrefabs.size())));
    const glm::vec3 delta = pos - fromPos;
    // Normalizing a zero vector would divide by zero, so a target at the muzzle gives no direction
    // and no push. A delta of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8), a force of (600, 0,
    // 800).
    const glm::vec3 direction = glm::length(delta) > 0.0f ? glm::normalize(delta) : glm::vec3(0.0f);
    wb::GameObject* copy = CopyAt(boss01BulletPrefabs[pick].Get(GetEngine()), fromPos,
                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), bulletsRoot.Get());
    if (!copy)
        return nullptr;
    if (auto* body = copy->GetComponent<wb::Rigidbody>())
        body->AddForce(BOSS_BULLET_FORCE * direction);
    if (auto* bullet = ProviderValue<BulletTagProvider>(*copy))
        *bullet = {direction, BOSS_BULLET_LIFE_TIME};
    if (auto* damage = ProviderValue<DoDamageTagProvider>(*copy))
        *damage = {enemyInfo.Damage(), false, DamageSource::FromEnemy(enemyInfo.EnemyType())};
    // Tells the bullet's sender which objects it may hit; contacts with other tags are ignored
    // there.
    if (auto* sender = copy->GetComponent<ContactEventSender>())
        sender->SetContactTag(tag);
    for (wb::ParticleEffect* effect : copy->GetComponentsInChildren<wb::ParticleEffect>())
        effect->Play();
    return copy;
}

wb::EcsEntity BattleFactory::GetEntityForObject(const wb::GameObject* obj) {
    return Map().Get(obj);
}

// Draws a point on an ellipse around the hero, always at height 0 whatever the hero's height. The
// range runs past the full turn, so 395 degrees means 35, and the sector from 35 to 145 around +z
// stays empty. At 180 degrees the enemy appears 16 units towards -x, at 270 degrees 21 units
// towards -z.
glm::vec3 BattleFactory::GetNextEnemyPos(const glm::vec3& plPos) {
    const float angle = Rng().Range(SPAWN_ANGLE_MIN, SPAWN_ANGLE_MAX) * DEG_TO_RAD;
    return {plPos.x + SPAWN_RADIUS_X * std::cos(angle), 0.0f, plPos.z + SPAWN_RADIUS_Z * std::sin(angle)};
}

// Null means that the game data is absent or has no record of this type; CreateBosses and
// CreateEnemy both check for it. With duplicate records the first one counts.
const EnemyData* BattleFactory::FindEnemy(EnemyType enemyType) const {
    if (!gameData)
        return nullptr;
    for (const EnemyData& enemy : gameData->Enemies())
        if (enemy.EnemyType() == enemyType)
            return &enemy;
    return nullptr;
}

wb::GameObject* BattleFactory::Copy(const wb::Template* source, wb::Transform* parent) {
    return source ? GetEngine().Module<wb::Resources>().Instantiate(*source, parent) : nullptr;
}

wb::GameObject* BattleFactory::CopyAt(const wb::Template* source, const glm::vec3& position,
                                      const glm::quat& rotation, wb::Transform* parent) {
    return source ? GetEngine().Module<wb::Resources>().Instantiate(*source, position, rotation, parent)
                  : nullptr;
}

// Bombs are fresh copies, not pooled ones, so nothing here takes them back for reuse.
void BattleFactory::Throw(const ProjectileWeapon& entry, const wb::Transform& from) {
    wb::GameObject* copy =
        CopyAt(entry.bombPrefab.Get(GetEngine()), from.Position(), from.Rotation(), bulletsRoot.Get());
    if (copy)
        PushForward(*copy, from, Rng().Range(entry.min, entry.max));
}

void BattleFactory::FlyTracer(const ProjectileWeapon& entry, const glm::vec3& from, const glm::vec3& toPos) {
    // Level with the muzzle: aimed at the feet, the streak would dive into the ground.
    const glm::vec3 to{toPos.x, from.y, toPos.z};
    // For a muzzle at height 1.5 and a target at (4, 0, 6) the streak ends at (4, 1.5, 6). An
    // entry without a tracer template yields no copy and draws nothing.
    if (wb::GameObject* copy =
            FromPool(entry.tracer, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), bulletsRoot.Get()))
        if (auto* tracer = copy->GetComponent<wb::Tracer>())
            tracer->Fire(from, to);
}

wb::GameObject* BattleFactory::FromPool(const wb::TemplateRef& prefab, const glm::vec3& position,
                                        const glm::quat& rotation, wb::Transform* parent) {
    if (prefab.Empty())
        return nullptr;
    // A reference into the map: an unknown path gets an empty handle, and the assignment below
    // stores the new pool in that entry. A handle that no longer resolves also leads to a new
    // pool.
    wb::Handle<GameObjectPool>& pool = shotPools[prefab.path];
    if (!pool) {
        auto& made = Owner().AddComponent<GameObjectPool>();
        made._prefab.path = prefab.path;
        made._root = bulletsRoot;
        made._prefabRotate = made._prefabScale = true;
        pool = &made;
    }
    wb::GameObject* copy = pool->Get(parent);
    if (copy) {
        // The pose is set on every use, because a reused object still stands where its last shot
        // left it.
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    return copy;
}

wb::MapObjToEnt& BattleFactory::Map() const {
    return GetEngine().Module<wb::EcsConversion>().Map();
}
