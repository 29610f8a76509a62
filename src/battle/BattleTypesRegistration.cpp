/*
 * Describes the battle's enumerations, plain records, entity providers and scene components to the
 * global type registry, so that data files can refer to them by text. The registration runs in
 * layers: enumerations first, then the component and tag records whose fields use them, then
 * providers that each wrap one record under "value", and last the components that sit on scene
 * objects directly. In those components a Field is a value set by data, while an Inject is a
 * service filled from the container. The quoted texts are the names used by the data, so changing
 * one also means changing the files that use it.
 */
#include "battle/BattleTypesRegistration.h"

#include "base/IBattleFactory.h"
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/ISceneContext.h"
#include "base/ISoundBase.h"
#include "base/IUISystem.h"
#include "base/Providers.h"
#include "battle/Startup.h"
#include "battle/WaveDusk.h"
#include "enemies/AnimatorStateShow.h"
#include "enemies/EnemyLifeProgressLine.h"
#include "enemies/ShakeCameraOnEnable.h"
#include "fx/FxTypesRegistration.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ecs/ConvertToEntity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/serialize/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace {

using wb::TypeRegistry;

/// An enumeration of the data profiles, unless its owner registered it already: fields keep a
/// pointer to the description they were registered with.
template <class E> void RegisterDataEnum(TypeRegistry& r, const std::string& name) {
    if (r.EnumOf(typeid(E)))
        return;
    // The list is built by counting, so E must number its values from 0 without gaps and end with
    // Count. With a Count of 3 the values 0, 1 and 2 are registered and Count itself is not; a
    // negative value would be left out.
    std::vector<std::pair<std::string, E>> values;
    values.reserve(static_cast<std::size_t>(E::Count));
    for (int i = 0; i < static_cast<int>(E::Count); ++i)
        values.emplace_back(EnumName(static_cast<E>(i)), static_cast<E>(i));
    r.Enum<E>(name, std::move(values));
}

// The two data enumerations may already be registered, so they go through the guard. The others
// are written out by hand: a new enumerator there can't be named in data until its pair is added
// here.
void RegisterEnums(TypeRegistry& r) {
    RegisterDataEnum<GunType>(r, "GunType");
    RegisterDataEnum<EnemyType>(r, "EnemyType");
    // The text is separate from the C++ name, so an enumerator can be renamed without touching the
    // data as long as its text stays the same.
    r.Enum<EnemyAnimation>("EnemyAnimation", {{"Idle", EnemyAnimation::Idle},
                                              {"Run", EnemyAnimation::Run},
                                              {"Attack", EnemyAnimation::Attack},
                                              {"Die", EnemyAnimation::Die}});
    r.Enum<BonusType>("BonusType", {{"Experience", BonusType::Experience}, {"Coins", BonusType::Coins}});
    r.Enum<RocketFlyPhase>("RocketFlyPhase", {{"StartUp", RocketFlyPhase::StartUp},
                                              {"FlyToTarget", RocketFlyPhase::FlyToTarget},
                                              {"Boom", RocketFlyPhase::Boom}});
    r.Enum<BombState>(
        "BombState",
        {{"Idle", BombState::Idle}, {"Explosion", BombState::Explosion}, {"Destroy", BombState::Destroy}});
    // The spelling of these texts is part of the data format and has to be kept as it is.
    r.Enum<BuildingType>("BuildingType",
                         {{"Swordsmans", BuildingType::Swordsmans}, {"Archers", BuildingType::Archers}});
}

// Each line ties a text to a member pointer. The compiler checks the pointer but not the text, so
// a mistyped text still builds and only shows when data uses the field.
void RegisterComponentRecords(TypeRegistry& r) {
    r.Struct<AnimatorModelComponent>("AnimatorModelComponent")
        .Field("AniTimer", &AnimatorModelComponent::AniTimer)
        .Field("AniState", &AnimatorModelComponent::AniState)
        .Field("animator", &AnimatorModelComponent::animator)
        .Field("animation", &AnimatorModelComponent::animation)
        .Field("animationNames", &AnimatorModelComponent::animationNames);
    r.Struct<BonusComponent>("BonusComponent")
        .Field("BonusType", &BonusComponent::BonusType)
        .Field("Value", &BonusComponent::Value)
        .Field("Transform", &BonusComponent::Transform);
    r.Struct<CameraComponent>("CameraComponent")
        .Field("Target", &CameraComponent::Target)
        .Field("StartDelta", &CameraComponent::StartDelta)
        .Field("Transform", &CameraComponent::Transform);
    r.Struct<DebugInfoComponent>("DebugInfoComponent").Field("fpsValue", &DebugInfoComponent::fpsValue);
    r.Struct<InputEventComponent>("InputEventComponent").Field("Direction", &InputEventComponent::Direction);
    r.Struct<MainPersAnimatorComponent>("MainPersAnimatorComponent")
        .Field("animator", &MainPersAnimatorComponent::animator)
        .Field("TopDir", &MainPersAnimatorComponent::TopDir)
        .Field("BottomDir", &MainPersAnimatorComponent::BottomDir);
    r.Struct<MainPersPlaceComponent>("MainPersPlaceComponent")
        .Field("PlaceTr", &MainPersPlaceComponent::PlaceTr)
        .Field("DamagedNow", &MainPersPlaceComponent::DamagedNow);
    // This record has no provider of its own in RegisterProviders. It is registered ahead of
    // MainPersWeaponComponent, which has a field of the same name.
    r.Struct<WeaponElements>("WeaponElements")
        .Field("GunType", &WeaponElements::GunType)
        .Field("SpawnLocatorMuzzleFlare", &WeaponElements::SpawnLocatorMuzzleFlare)
        .Field("ShellLocators", &WeaponElements::ShellLocators)
        .Field("weaponObj", &WeaponElements::weaponObj)
        .Field("CustomEffects", &WeaponElements::CustomEffects);
    r.Struct<MainPersWeaponComponent>("MainPersWeaponComponent")
        .Field("ShootingControlTimer", &MainPersWeaponComponent::ShootingControlTimer)
        .Field("WeaponElements", &MainPersWeaponComponent::WeaponElements);
    r.Struct<MovableModelComponent>("MovableModelComponent")
        .Field("MoveSpeed", &MovableModelComponent::MoveSpeed)
        .Field("Transform", &MovableModelComponent::Transform);
    r.Struct<RigidbodyComponent>("RigidbodyComponent").Field("Rigidbody", &RigidbodyComponent::Rigidbody);
    r.Struct<RocketFlyPhases>("RocketFlyPhases")
        .Field("FlyPhase", &RocketFlyPhases::FlyPhase)
        .Field("velocityDir", &RocketFlyPhases::velocityDir)
        .Field("TargetPos", &RocketFlyPhases::TargetPos)
        .Field("rocketObj", &RocketFlyPhases::rocketObj)
        .Field("flyTraceEffect", &RocketFlyPhases::flyTraceEffect)
        .Field("explosionEffect", &RocketFlyPhases::explosionEffect);
}

// Gun pointers are set by the code that creates the entity, never by scene data.
void RegisterTagRecords(TypeRegistry& r) {
    // BombState has the enumeration registered in RegisterEnums as its type, so that step has to
    // come first.
    r.Struct<BombTag>("BombTag")
        .Field("BombState", &BombTag::BombState)
        .Field("ExistTime", &BombTag::ExistTime)
        .Field("BombTr", &BombTag::BombTr)
        .Field("ExplosionTr", &BombTag::ExplosionTr);
    r.Struct<BoomerangTag>("BoomerangTag")
        .Field("SniperTr", &BoomerangTag::SniperTr)
        .Field("FlyKoeff", &BoomerangTag::FlyKoeff)
        .Field("FlyAngle", &BoomerangTag::FlyAngle)
        .Field("Effects", &BoomerangTag::Effects);
    r.Struct<BuildingTag>("BuildingTag").Field("BuildingType", &BuildingTag::BuildingType);
    // Positive applies to LifeTime, the field just before it. A new field should go above LifeTime
    // or after Positive, otherwise the constraint ends up on the wrong one.
    r.Struct<BulletTag>("BulletTag")
        .Field("Direction", &BulletTag::Direction)
        .Field("LifeTime", &BulletTag::LifeTime)
        .Positive();
    // Life is 0 in a fresh struct, which is already the level at which an entity dies, so a real
    // amount has to come from data or from the creating code.
    r.Struct<DamagableTag>("DamagableTag")
        .Field("Life", &DamagableTag::Life)
        .Field("DieParticles", &DamagableTag::DieParticles)
        .Field("lifeLineUI", &DamagableTag::lifeLineUI);
    // Source is left out on purpose: the factory sets it when it creates the object, so data has
    // no say in whose damage it is.
    r.Struct<DoDamageTag>("DoDamageTag")
        .Field("Damage", &DoDamageTag::Damage)
        .Field("SelfDestroy", &DoDamageTag::SelfDestroy);
    r.Struct<DyingEnemyTag>("DyingEnemyTag")
        .Field("Ani", &DyingEnemyTag::Ani)
        .Field("Timer", &DyingEnemyTag::Timer);
    r.Struct<EnemyArmyTag>("EnemyArmyTag").Field("EnemyType", &EnemyArmyTag::EnemyType);
    // The hand handles pair with Param2Int in the reverse of their order here: 1 throws from
    // rightHandBullet and 2 from leftHandBullet.
    r.Struct<EnemyBossTag>("EnemyBossTag")
        .Field("State", &EnemyBossTag::State)
        .Field("StateTime", &EnemyBossTag::StateTime)
        .Field("initDropEffect", &EnemyBossTag::initDropEffect)
        .Field("startPosition", &EnemyBossTag::startPosition)
        .Field("fightPosition", &EnemyBossTag::fightPosition)
        .Field("leftHandBullet", &EnemyBossTag::leftHandBullet)
        .Field("rightHandBullet", &EnemyBossTag::rightHandBullet)
        .Field("Param1Float", &EnemyBossTag::Param1Float)
        .Field("Param2Int", &EnemyBossTag::Param2Int)
        .Field("Dropped", &EnemyBossTag::Dropped);
    // LastShootingTime counts down and is re-armed by addition, so an overshoot carries over: at
    // -0.1 with an interval of 2 the next wait is 1.9 seconds.
    r.Struct<EnemyShooterArmyTag>("EnemyShooterArmyTag")
        .Field("LastShootingTime", &EnemyShooterArmyTag::LastShootingTime)
        .Field("ShootingInverval", &EnemyShooterArmyTag::ShootingInverval);
    // The tag has no data, but its provider still has a value of this type, so the empty record is
    // registered like the others.
    r.Struct<PlayerTag>("PlayerTag");
    r.Struct<RocketTag>("RocketTag")
        .Field("ExistTime", &RocketTag::ExistTime)
        .Field("TargetPos", &RocketTag::TargetPos);
}

/// The provider's record, edited under "value".
template <class P> void RegisterProvider(TypeRegistry& r, const std::string& name) {
    using Record = decltype(P::value);
    // Record is read from the provider's own member, so a call names only the provider and can't
    // pair it with the wrong record. The template keyword is needed because the type of
    // r.Component<P>(name) depends on P; without it the < would be parsed as a comparison.
    r.Component<P>(name).template Field<Record>("value", &P::value);
}

// Making a new record available on entities takes two steps: a Struct entry in one of the
// functions above, and a line here for its provider. The lines don't depend on each other, only on
// the records, so their order is free.
void RegisterProviders(TypeRegistry& r) {
    RegisterProvider<AnimatorModelComponentProvider>(r, "AnimatorModelComponentProvider");
    RegisterProvider<BonusComponentProvider>(r, "BonusComponentProvider");
    RegisterProvider<CameraComponentProvider>(r, "CameraComponentProvider");
    RegisterProvider<DebugInfoComponentProvider>(r, "DebugInfoComponentProvider");
    RegisterProvider<InputEventComponentProvider>(r, "InputEventComponentProvider");
    RegisterProvider<MainPersAnimatorComponentProvider>(r, "MainPersAnimatorComponentProvider");
    RegisterProvider<MainPersPlaceComponentProvider>(r, "MainPersPlaceComponentProvider");
    RegisterProvider<MainPersWeaponComponentProvider>(r, "MainPersWeaponComponentProvider");
    RegisterProvider<MovableModelComponentProvider>(r, "MovableModelComponentProvider");
    RegisterProvider<RigidbodyComponentProvider>(r, "RigidbodyComponentProvider");
    RegisterProvider<RocketFlyPhasesProvider>(r, "RocketFlyPhasesProvider");
    RegisterProvider<BombTagProvider>(r, "BombTagProvider");
    RegisterProvider<BoomerangTagProvider>(r, "BoomerangTagProvider");
    RegisterProvider<BuildingTagProvider>(r, "BuildingTagProvider");
    RegisterProvider<BulletTagProvider>(r, "BulletTagProvider");
    RegisterProvider<DamagableTagProvider>(r, "DamagableTagProvider");
    RegisterProvider<DoDamageTagProvider>(r, "DoDamageTagProvider");
    RegisterProvider<DyingEnemyTagProvider>(r, "DyingEnemyTagProvider");
    RegisterProvider<EnemyArmyTagProvider>(r, "EnemyArmyTagProvider");
    RegisterProvider<EnemyBossTagProvider>(r, "EnemyBossTagProvider");
    RegisterProvider<EnemyShooterArmyTagProvider>(r, "EnemyShooterArmyTagProvider");
    RegisterProvider<PlayerTagProvider>(r, "PlayerTagProvider");
    RegisterProvider<RocketTagProvider>(r, "RocketTagProvider");
}

} // namespace

// Has to run before a scene or template that names these types is loaded.
void RegisterBattleTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    // Records and providers describe their fields with the enumerations and structs before them.
    RegisterEnums(r);
    RegisterComponentRecords(r);
    RegisterTagRecords(r);
    RegisterProviders(r);
    // The marker is a platform type that other code may have registered already, in which case
    // that registration is kept.
    if (!r.Find("ConvertToEntity"))
        r.Component<wb::ConvertToEntity>("ConvertToEntity");
    // Setup is exposed by name so that it can be invoked through the registry. The Inject entries
    // are what the injection at the start of Startup::Setup relies on; a new service for the
    // systems needs a member in Startup, an entry here and a line in Startup::RegisterServices.
    r.Component<Startup>("Startup")
        .Operation("Setup", &Startup::Setup)
        .Inject("gameData", &Startup::gameData)
        .Inject("playerData", &Startup::playerData)
        .Inject("playerLogic", &Startup::playerLogic)
        .Inject("sceneContext", &Startup::sceneContext)
        .Inject("uiSystem", &Startup::uiSystem)
        .Inject("battleFactory", &Startup::battleFactory)
        .Inject("soundBase", &Startup::soundBase);
    // Parts of the enemies' templates.
    r.Component<EnemyLifeProgressLine>("EnemyLifeProgressLine")
        .Field("fill", &EnemyLifeProgressLine::fill)
        .Field("alwaysShown", &EnemyLifeProgressLine::alwaysShown);
    // All four values come from data; nothing is injected.
    r.Component<AnimatorStateShow>("AnimatorStateShow")
        .Field("animator", &AnimatorStateShow::animator)
        .Field("state", &AnimatorStateShow::state)
        .Field("until", &AnimatorStateShow::until)
        .Field("target", &AnimatorStateShow::target);
    // There is nothing to configure, so the name alone is enough to place it on an object.
    r.Component<ShakeCameraOnEnable>("ShakeCameraOnEnable");
    // The effect types keep their own registration function; calling it here lets one call to
    // RegisterBattleTypes cover them too.
    RegisterFxTypes();
    // Only playerData comes from the container. The scene references and the dusk settings are
    // data, so the look can be tuned without a rebuild.
    r.Component<WaveDusk>("WaveDusk")
        .Inject("playerData", &WaveDusk::playerData)
        .Field("light", &WaveDusk::light)
        .Field("settings", &WaveDusk::settings)
        .Field("camera", &WaveDusk::camera)
        .Field("duskWave", &WaveDusk::duskWave)
        .Field("duskIntensity", &WaveDusk::duskIntensity)
        .Field("duskSky", &WaveDusk::duskSky)
        .Field("duskAmbientSky", &WaveDusk::duskAmbientSky)
        .Field("duskAmbientGround", &WaveDusk::duskAmbientGround)
        .Field("fadeSeconds", &WaveDusk::fadeSeconds);
}
