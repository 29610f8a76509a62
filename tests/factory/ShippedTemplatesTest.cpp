/*
 * Loads the game's real templates and checks that the objects made from them have what the battle
 * code relies on: tags, triggers, components, bones and linked effects. The fixture's temporary
 * assets folder is swapped for the source assets, and the rest of its setup stays in use. Some
 * tests only inspect the entities after one frame; the rocket and boss tests let time run in 1/60
 * s steps and watch effects appear and vanish, so their frame counts stand for seconds.
 */
#include "FactoryFixture.h"

#include "base/Providers.h"
#include "enemies/EnemyLifeProgressLine.h"
#include "factory/ContactSenders.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "toolkit/scene/CameraShake.h"

#include <filesystem>

namespace {

const std::filesystem::path PREFABS = std::filesystem::path(WB_SOURCE_ASSETS) / "prefabs";

/// Template paths of the battle's templates ("prefabs/enemies/Zombie_A"); the interface and sound
/// templates belong to other folders.
std::vector<std::string> BattleTemplates(const std::string& folder) {
    // Turns each file into a path relative to PREFABS with forward slashes and no extension, the
    // form LoadTemplate takes. Subfolders are included, the order is whatever the file system
    // gives, and a folder that doesn't exist throws and so fails the test.
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PREFABS / folder))
        if (entry.path().extension() == ".json")
            out.push_back(
                "prefabs/" +
                std::filesystem::relative(entry.path(), PREFABS).replace_extension().generic_string());
    return out;
}

} // namespace

/// The templates the game ships, read from the source assets.
class ShippedTemplatesTest : public FactoryFixture {
protected:
    // Runs after the base constructor, so this replaces the temporary folder set there.
    ShippedTemplatesTest() { engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS)); }
};

// Each load error is added as a failure of its own without stopping, so one run lists the errors
// of all the templates.
TEST_F(ShippedTemplatesTest, EveryBattleTemplateLoadsCleanly) {
    for (const char* folder : {"enemies", "bullets", "bonuses", "weapons"})
        for (const std::string& path : BattleTemplates(folder))
            for (const wb::LoadError& e : engine.Module<wb::Resources>().Validate(path, false))
                ADD_FAILURE() << e.ToString();
}

TEST_F(ShippedTemplatesTest, EnemiesBecomeEntitiesTheEnemySystemsFindWithBonesTheirControllerMoves) {
    for (const std::string& path : BattleTemplates("enemies")) {
        // Names the template in any failure below. A failed ASSERT still ends the whole test,
        // leaving the remaining templates unchecked.
        SCOPED_TRACE(path);
        wb::GameObject* enemy =
            engine.Module<wb::Resources>().Instantiate(*engine.Module<wb::Resources>().LoadTemplate(path));
        ASSERT_NE(enemy, nullptr);
        Frame();
        EXPECT_EQ(enemy->Tag(), "Enemy");
        const wb::EcsEntity entity = EntityOf(enemy);
        ASSERT_TRUE(entity.IsAlive());
        EXPECT_TRUE(entity.Has<EnemyArmyTag>());
        EXPECT_TRUE(entity.Has<DamagableTag>());
        // Compared by address: the components must point at this copy's own parts, not merely at
        // something of the right type.
        EXPECT_EQ(entity.Get<MovableModelComponent>().Transform.Get(), &enemy->GetTransform());
        EXPECT_EQ(entity.Get<RigidbodyComponent>().Rigidbody.Get(), enemy->GetComponent<wb::Rigidbody>());
        EXPECT_TRUE(enemy->GetComponent<wb::Rigidbody>()->FreezeRotation());
        EXPECT_NE(enemy->GetComponent<wb::CapsuleCollider>(), nullptr);
        const wb::Animator* animator = entity.Get<AnimatorModelComponent>().animator.Get();
        ASSERT_NE(animator, nullptr);
        // The dog has a skeleton of its own, so the expected bones depend on the enemy type. They
        // are paths below the animator's transform, and a renamed or moved bone makes Find return
        // null.
        const bool dog = entity.Get<EnemyArmyTag>().EnemyType == EnemyType::DogZombie;
        for (const char* bone :
             dog ? std::vector<const char*>{"Body/Head", "Body/LegFL", "Body/LegBR", "Body/Tail"}
                 : std::vector<const char*>{"Hips/Torso/Head", "Hips/Torso/ArmR", "Hips/LegL"})
            EXPECT_NE(animator->GetTransform().Find(bone), nullptr) << bone;
        if (entity.Get<EnemyArmyTag>().EnemyType == EnemyType::Boss1) {
            EXPECT_TRUE(entity.Get<EnemyBossTag>().initDropEffect);
            EXPECT_TRUE(entity.Get<EnemyBossTag>().leftHandBullet);
            EXPECT_TRUE(entity.Get<EnemyBossTag>().rightHandBullet);
        } else {
            EXPECT_TRUE(entity.Has<DoDamageTag>());
            EXPECT_TRUE(entity.Get<DamagableTag>().DieParticles);
        }
        // Holds in both directions: a shooter without the tag fails, and so does any other enemy
        // that has it.
        EXPECT_EQ(entity.Has<EnemyShooterArmyTag>(),
                  entity.Get<EnemyArmyTag>().EnemyType == EnemyType::ShootZombie);
        // Removed before the next turn, so that each template is tried without the previous
        // enemies around.
        engine.Destroy(*enemy);
    }
}

TEST_F(ShippedTemplatesTest, PickupsAndProjectilesCarryTheirSendersAndTriggers) {
    wb::Resources& resources = engine.Module<wb::Resources>();
    wb::GameObject* bonus = resources.Instantiate(*resources.LoadTemplate("prefabs/bonuses/Exp"));
    wb::GameObject* ball = resources.Instantiate(*resources.LoadTemplate("prefabs/bullets/Fireball_A"));
    wb::GameObject* bomb = resources.Instantiate(*resources.LoadTemplate("prefabs/weapons/Bomb"));
    wb::GameObject* boomerang = resources.Instantiate(*resources.LoadTemplate("prefabs/weapons/Boomerang"));
    Frame();
    EXPECT_EQ(bonus->Tag(), "Bonus");
    EXPECT_TRUE(bonus->GetComponent<wb::Collider>()->IsTrigger());
    EXPECT_EQ(EntityOf(bonus).Get<BonusComponent>().Value, 1);
    // The tag decides whom a touch hurts: the fireball is meant for the player, the bomb and the
    // boomerang for enemies.
    EXPECT_EQ(ball->GetComponent<ContactEventSender>()->triggerForTag, "Player");
    EXPECT_TRUE(EntityOf(ball).Has<BulletTag>());
    EXPECT_EQ(bomb->GetComponent<ContactBombEventSender>()->triggerForTag, "Enemy");
    EXPECT_TRUE(EntityOf(bomb).Get<BombTag>().ExplosionTr);
    EXPECT_EQ(boomerang->GetComponent<ContactEventSender>()->triggerForTag, "Enemy");
    EXPECT_TRUE(EntityOf(boomerang).Has<DoDamageTag>());
}

TEST_F(ShippedTemplatesTest, ARocketsExplosionWaitsHiddenAndRemovesItselfOnceItHasPlayed) {
    wb::Resources& resources = engine.Module<wb::Resources>();
    wb::GameObject* rocket = resources.Instantiate(*resources.LoadTemplate("prefabs/weapons/Rocket"));
    Frame();
    // Copied out of the rocket's entity, because the handle is still needed after the rocket has
    // been destroyed.
    const wb::Handle<wb::GameObject> explosion = EntityOf(rocket).Get<RocketFlyPhases>().explosionEffect;
    ASSERT_TRUE(explosion);
    // Two seconds of game time: a hidden effect must not use up its lifetime.
    for (int i = 0; i < 120; ++i)
        Frame();
    ASSERT_TRUE(explosion) << "kept while hidden";

    // The blast, as the rocket system leaves it.
    explosion->SetActive(true);
    // Detached first, otherwise the blast would be destroyed together with its parent rocket.
    explosion->GetTransform().SetParent(nullptr);
    engine.Destroy(*rocket);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(explosion) << "still playing";
    // With the half second already played, the effect has to remove itself within 2.5 s of being
    // shown.
    for (int i = 0; i < 120 && explosion; ++i)
        Frame();
    EXPECT_FALSE(explosion);
}

TEST_F(ShippedTemplatesTest, TheBossShowsItsLifeGathersEachFireballInItsHandAndShakesTheCameraAsItLands) {
    wb::GameObject& camera = engine.CreateObject("Camera");
    auto& shakeAnimator = camera.AddComponent<wb::Animator>();
    shakeAnimator.SetController("controllers/CameraShake");
    // Nothing here links the boss to this camera; the drop effect has to reach the shake by
    // itself.
    camera.AddComponent<CameraShake>().CamerShakeAnimator = &shakeAnimator;
    wb::Resources& resources = engine.Module<wb::Resources>();
    wb::GameObject* boss = resources.Instantiate(*resources.LoadTemplate("prefabs/enemies/Boss1"));
    Frame();
    const EnemyBossTag& tag = EntityOf(boss).Get<EnemyBossTag>();
    const auto* line = boss->GetComponentInChildren<EnemyLifeProgressLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->alwaysShown && line->Owner().ActiveSelf()) << "over it from the start";

    // The glow that gathers in each hand is looked up by name under that hand's bullet, so
    // renaming the child in the template breaks this check.
    const wb::Transform* right = tag.rightHandBullet->Find("Charge");
    const wb::Transform* left = tag.leftHandBullet->Find("Charge");
    ASSERT_TRUE(right && left);
    const wb::GameObject* charge = &right->Owner();
    EXPECT_FALSE(charge->ActiveSelf());
    wb::Animator& animator = *EntityOf(boss).Get<AnimatorModelComponent>().animator.Get();
    // Sets off the throw through the controller's parameter, as only the animation decides when
    // the glow shows. The checks come 0.5 s and 1.0 s later, one on each side of the release at
    // 0.9 s.
    animator.SetInteger("attack", 1);
    for (int i = 0; i < 30; ++i) // half a second into the wind-up
        Frame();
    EXPECT_TRUE(charge->ActiveSelf());
    EXPECT_FALSE(left->Owner().ActiveSelf()) << "only the throwing hand";
    for (int i = 0; i < 30; ++i) // past 0.9 s: the fireball has left
        Frame();
    EXPECT_FALSE(charge->ActiveSelf());

    // Showing the effect is all the test does; two frames later the camera's controller must be in
    // its shake state.
    tag.initDropEffect->SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(shakeAnimator.CurrentState(), "shake");
}
