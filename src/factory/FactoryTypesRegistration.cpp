/*
 * Binds names to the members and operations of the factory's types in the global type registry.
 * Weapon entries are described as a plain struct, ahead of the factory component that holds a list
 * of them. Services are bound as injections rather than fields, and state built at run time is not
 * registered.
 */
#include "factory/FactoryTypesRegistration.h"

#include "factory/BattleFactory.h"
#include "factory/ContactSenders.h"
#include "factory/DestroyWhenPlayed.h"
#include "platform/render/ParticleEffect.h"
#include "platform/serialize/TypeRegistry.h"

void RegisterFactoryTypes() {
    wb::TypeRegistry& r = wb::TypeRegistry::Global();
    // Each string is the registered name and is independent of the C++ identifier: renaming a
    // member does not change it, so both have to be kept in step by hand.
    r.Struct<ProjectileWeapon>("ProjectileWeapon")
        .Field("GunType", &ProjectileWeapon::GunType)
        .Field("name", &ProjectileWeapon::name)
        .Field("hasBombs", &ProjectileWeapon::hasBombs)
        .Field("bombPrefab", &ProjectileWeapon::bombPrefab)
        .Field("muzzleflare", &ProjectileWeapon::muzzleflare)
        .Field("tracer", &ProjectileWeapon::tracer)
        .Field("min", &ProjectileWeapon::min)
        .Field("max", &ProjectileWeapon::max)
        .Field("rapidFire", &ProjectileWeapon::rapidFire)
        .Field("rapidFireCooldown", &ProjectileWeapon::rapidFireCooldown)
        .Field("shotgunBehavior", &ProjectileWeapon::shotgunBehavior)
        .Field("shotgunPellets", &ProjectileWeapon::shotgunPellets)
        .Field("shellPrefab", &ProjectileWeapon::shellPrefab)
        .Field("hasShells", &ProjectileWeapon::hasShells)
        .Field("customParticles", &ProjectileWeapon::customParticles);
    // The game data arrives through the injection in Start. The shot pools are left out because
    // FromPool makes them on first use.
    r.Component<BattleFactory>("BattleFactory")
        .Inject("gameData", &BattleFactory::gameData)
        .Field("weaponsList", &BattleFactory::weaponsList)
        .Field("enemiesRoot", &BattleFactory::enemiesRoot)
        .Field("bulletsRoot", &BattleFactory::bulletsRoot)
        .Field("bonusesRoot", &BattleFactory::bonusesRoot)
        .Field("expPrefab", &BattleFactory::expPrefab)
        .Field("bombPrefab", &BattleFactory::bombPrefab)
        .Field("rocketPrefab", &BattleFactory::rocketPrefab)
        .Field("boomerangPrefab", &BattleFactory::boomerangPrefab)
        .Field("boss01BulletPrefabs", &BattleFactory::boss01BulletPrefabs)
        .Field("bossSpawnPoints", &BattleFactory::bossSpawnPoints)
        .Operation("Setup", &BattleFactory::Setup)
        .Operation("CreateBosses", &BattleFactory::CreateBosses);
    // The tag can be preset as a field or changed by the operation; CreateBulletForBoss sets it in
    // code for each bullet.
    r.Component<ContactEventSender>("ContactEventSender")
        .Inject("battleFactory", &ContactEventSender::battleFactory)
        .Field("triggerForTag", &ContactEventSender::triggerForTag)
        .Operation("SetContactTag", &ContactEventSender::SetContactTag);
    r.Component<ContactBombEventSender>("ContactBombEventSender")
        .Field("triggerForTag", &ContactBombEventSender::triggerForTag)
        .Operation("SetContactTag", &ContactBombEventSender::SetContactTag);
    // Nothing to set: the tag it reacts to is a constant.
    r.Component<BonusContactEventSender>("BonusContactEventSender");
    r.Component<DestroyWhenPlayed>("DestroyWhenPlayed");
}
