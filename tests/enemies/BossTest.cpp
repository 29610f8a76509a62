#include "EnemyFixture.h"

#include "enemies/EnemyBoss01System.h"
#include "platform/render/Light.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr wb::Color DAYLIGHT{1.0f, 0.95f, 0.9f, 1.0f};

/// Boss mode: the boss system over bosses dropped at spawn points around the hero at the origin,
/// the level's light, and the boss record the fireballs take their damage from.
class BossFight : public EnemyFixture {
protected:
    BossFight() {
        MakeHero();
        gameData.enemies.emplace_back(EnemyType::Boss1, 1.0f,
                                      std::vector<std::string>{"prefabs/enemies/Boss1"}, 100.0f, 25.0f);
        light = &engine.CreateObject("Light").AddComponent<wb::Light>();
        light->SetColor(DAYLIGHT);
        sceneContext.light = light;
        StartPhysics(std::make_unique<EnemyBoss01System>());
    }

    /// A boss as the factory makes it: 30 units above its spawn point, about to drop.
    wb::EcsEntity MakeBoss(const glm::vec3& spawn) {
        wb::GameObject& object = engine.CreateObject("Boss1");
        const glm::vec3 start = spawn + glm::vec3(0.0f, 30.0f, 0.0f);
        object.GetTransform().SetPosition(start);
        auto& body = object.AddComponent<wb::Rigidbody>();
        body.SetUseGravity(false);
        object.AddComponent<wb::CapsuleCollider>();
        wb::GameObject& model = engine.CreateObject("Model", &object.GetTransform());
        auto& animator = model.AddComponent<wb::Animator>();
        animator.SetController("controllers/Boss");
        wb::GameObject& left = engine.CreateObject("HandL", &model.GetTransform());
        left.GetTransform().SetLocalPosition({-1.0f, 3.0f, 0.5f});
        wb::GameObject& right = engine.CreateObject("HandR", &model.GetTransform());
        right.GetTransform().SetLocalPosition({1.0f, 3.0f, 0.5f});
        wb::GameObject& dust = engine.CreateObject("DropEffect", &object.GetTransform());
        dust.SetActive(false);

        const wb::EcsEntity boss = world.NewEntity();
        engine.Module<wb::EcsConversion>().Map().Set(object, boss);
        EnemyBossTag& tag = boss.Add<EnemyBossTag>();
        tag.initDropEffect = &dust;
        tag.startPosition = start;
        tag.fightPosition = spawn;
        tag.leftHandBullet = &left.GetTransform();
        tag.rightHandBullet = &right.GetTransform();
        boss.Add<EnemyArmyTag>().EnemyType = EnemyType::Boss1;
        boss.Add<MovableModelComponent>() = {1.0f, &object.GetTransform()};
        boss.Add<AnimatorModelComponent>().animator = &animator;
        boss.Add<RigidbodyComponent>().Rigidbody = &body;
        boss.Add<DamagableTag>().Life = 100.0f;
        return boss;
    }

    /// Physics steps, one a frame.
    void Steps(int count) { Frames(count, STEP); }
    static EnemyBossTag& Tag(const wb::EcsEntity& boss) { return boss.Get<EnemyBossTag>(); }
    /// Steps until the boss is in `state`; false when it is not after `seconds`.
    bool StepUntil(const wb::EcsEntity& boss, int state, float seconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(seconds / STEP) && Tag(boss).State != state; ++i)
            Steps(1);
        return Tag(boss).State == state;
    }
    int SoundsPlayed(SoundId id) const {
        int n = 0;
        for (const FakeSound::Call& call : sound.calls)
            n += call.sound == id ? 1 : 0;
        return n;
    }

    wb::Light* light = nullptr;
};

TEST_F(BossFight, DropsForASecondLandsExactlyOnItsSpotRaisesItsDustAndIdlesTwoToFourSeconds) {
    const wb::EcsEntity boss = MakeBoss({5.0f, 0.0f, 0.0f});
    wb::GameObject& dust = *Tag(boss).initDropEffect.Get();
    Steps(25);
    EXPECT_NEAR(TransformOf(boss).Position().y, 15.0f, 1e-3f) << "halfway down at half a second";
    // The 50th step leaves the drop time just short of 1.0 in steps of 0.02; the 51st passes it.
    Steps(25);
    EXPECT_EQ(Tag(boss).State, EnemyBoss01System::DROP_IN);
    EXPECT_FALSE(dust.ActiveSelf());
    Steps(1);
    EXPECT_EQ(Tag(boss).State, EnemyBoss01System::IDLE);
    EXPECT_EQ(TransformOf(boss).Position(), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(dust.ActiveSelf());
    const float idle = Tag(boss).Param1Float;
    EXPECT_GE(idle, 2.0f);
    EXPECT_LE(idle, 4.0f);
    EXPECT_NEAR(glm::dot(TransformOf(boss).Forward(), glm::vec3(-1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f)
        << "faces the hero once down";

    int idleSteps = 0;
    while (Tag(boss).State == EnemyBoss01System::IDLE && idleSteps < 300) {
        Steps(1);
        ++idleSteps;
    }
    EXPECT_EQ(Tag(boss).State, EnemyBoss01System::THROW);
    EXPECT_NEAR(static_cast<float>(idleSteps) * STEP, idle, 2.0f * STEP);
}

TEST_F(BossFight, EachThrowSendsOneFireballFromTheHandItsAttackNamesAtWhereTheHeroIsThen) {
    const wb::EcsEntity boss = MakeBoss({0.0f, 0.0f, 8.0f});
    // Its walks would carry the hands away between the throw and the look at them.
    TransformOf(boss).Owner().GetComponent<wb::Rigidbody>()->SetKinematic(true);
    int throws = 0;
    int previousState = Tag(boss).State;
    bool left = false;
    bool right = false;
    for (int step = 0; step < static_cast<int>(90.0f / STEP); ++step) {
        // The hero circles, so the aim must be taken at the moment of the throw.
        const float t = Now();
        TransformOf(hero).SetPosition({3.0f * std::cos(t), 0.0f, 3.0f * std::sin(t)});
        const std::size_t shotsBefore = factory.shots.size();
        Steps(1);
        const EnemyBossTag& tag = Tag(boss);
        if (tag.State == EnemyBoss01System::THROW && previousState != EnemyBoss01System::THROW) {
            ++throws;
            EXPECT_EQ(AnimatorOf(boss).GetInteger("attack"), tag.Param2Int) << "the wind-up starts";
        }
        previousState = tag.State;
        if (factory.shots.size() == shotsBefore)
            continue;
        ASSERT_EQ(factory.shots.size(), shotsBefore + 1);
        ASSERT_EQ(tag.State, EnemyBoss01System::THROW);
        EXPECT_NEAR(tag.StateTime, 0.92f, 1e-4f) << "the first step past 0.9 s into the throw";
        const FakeFactory::Shot& shot = factory.shots.back();
        const wb::Transform& hand =
            tag.Param2Int == 2 ? *tag.leftHandBullet.Get() : *tag.rightHandBullet.Get();
        // The hands are 2 units apart; the boss has turned a little towards the hero since.
        EXPECT_LT(glm::distance(shot.from, hand.Position()), 0.1f);
        EXPECT_EQ(shot.to, TransformOf(hero).Position());
        EXPECT_EQ(shot.enemyType, EnemyType::Boss1);
        EXPECT_EQ(shot.tag, "Player");
        EXPECT_EQ(AnimatorOf(boss).GetInteger("attack"), 0) << "reset 0.25 s into the throw";
        (tag.Param2Int == 2 ? left : right) = true;
    }
    EXPECT_GE(throws, 5);
    EXPECT_EQ(static_cast<int>(factory.shots.size()), throws) << "exactly one fireball per throw";
    EXPECT_EQ(SoundsPlayed(SoundId::BossThrowFireball), throws);
    EXPECT_TRUE(left && right) << "both hands throw over a few throws";
}

TEST_F(BossFight, EveryBossWithAPendingAttackIsResetAtTheFirstTick) {
    const wb::EcsEntity a = MakeBoss({0.0f, 0.0f, 8.0f});
    const wb::EcsEntity b = MakeBoss({8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil(a, EnemyBoss01System::IDLE));
    // Both throws begin a few steps apart, within one reset period.
    Tag(a).Param1Float = 0.0f;
    Steps(1);
    Steps(3);
    Tag(b).Param1Float = 0.0f;
    Steps(1);
    ASSERT_EQ(Tag(a).State, EnemyBoss01System::THROW);
    ASSERT_EQ(Tag(b).State, EnemyBoss01System::THROW);
    EXPECT_NE(AnimatorOf(b).GetInteger("attack"), 0);
    Steps(10);
    EXPECT_EQ(AnimatorOf(a).GetInteger("attack"), 0);
    EXPECT_EQ(AnimatorOf(b).GetInteger("attack"), 0) << "no boss keeps a stale attack";
}

TEST_F(BossFight, WalksAtTheHeroPushedByItsForceThenIdlesAgain) {
    const wb::EcsEntity boss = MakeBoss({0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(StepUntil(boss, EnemyBoss01System::WALK));
    EXPECT_TRUE(AnimatorOf(boss).GetBool("move"));
    EXPECT_EQ(SoundsPlayed(SoundId::BossGo1), 1);
    const float walk = Tag(boss).Param1Float;
    EXPECT_GE(walk, 5.0f);
    EXPECT_LE(walk, 5.5f);

    Steps(50); // each step moves the pushed body
    const glm::vec3 at = TransformOf(boss).Position();
    EXPECT_LT(at.z, 9.5f) << "closer to the hero";
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    ASSERT_TRUE(StepUntil(boss, EnemyBoss01System::IDLE));
    EXPECT_FALSE(AnimatorOf(boss).GetBool("move"));
}

TEST_F(BossFight, TheSirenSoundsEveryThreeSecondsAndTheLightIsRedUntilTheStepPastEightTenths) {
    // The 151st step of 0.02 passes 3 s.
    Steps(150);
    EXPECT_EQ(SoundsPlayed(SoundId::BossSirene), 0);
    EXPECT_EQ(light->GetColor(), DAYLIGHT);
    Steps(1);
    ASSERT_EQ(SoundsPlayed(SoundId::BossSirene), 1);
    EXPECT_EQ(sound.calls.back(), (FakeSound::Call{SoundId::BossSirene, 1, true}));
    EXPECT_EQ(light->GetColor(), EnemyBoss01System::RED_LIGHT);

    int redSteps = 0;
    while (light->GetColor() == EnemyBoss01System::RED_LIGHT && redSteps < 100) {
        Steps(1);
        ++redSteps;
    }
    EXPECT_EQ(light->GetColor(), DAYLIGHT);
    // Back at the first step at which more than 0.8 s have passed since the siren's.
    EXPECT_GT(static_cast<float>(redSteps) * STEP, EnemyBoss01System::RED_LIGHT_TIME - 0.02f);
    EXPECT_LE(static_cast<float>(redSteps) * STEP, EnemyBoss01System::RED_LIGHT_TIME + 0.02f);

    Steps(150 - redSteps);
    EXPECT_EQ(SoundsPlayed(SoundId::BossSirene), 2);
}

TEST_F(BossFight, WithTwoBossesTheFightEndsTheStepAfterTheSecondFalls) {
    const wb::EcsEntity first = MakeBoss({0.0f, 0.0f, 8.0f});
    const wb::EcsEntity second = MakeBoss({8.0f, 0.0f, 0.0f});
    Steps(60);
    first.Add<DyingEnemyTag>();
    Steps(20);
    EXPECT_EQ(player.LevelResultState().Value(), LevelResultState::Unknown);
    EXPECT_EQ(startup.deaths, 0);

    // Marked dying by the damage system during a frame: the next step sees no boss left.
    second.Add<DyingEnemyTag>();
    Steps(1);
    EXPECT_EQ(player.LevelResultState().Value(), LevelResultState::Win);
    EXPECT_EQ(startup.deaths, 1) << "the hero's and the enemies' systems stop, this one included";
    EXPECT_EQ(startup.moveOutStops, 1);
}

TEST_F(BossFight, NoVictoryWhileNoBossHasEverLived) {
    Steps(100);
    EXPECT_EQ(player.LevelResultState().Value(), LevelResultState::Unknown);
    EXPECT_EQ(startup.deaths, 0);

    // Bosses whose entities come later join the fight, and only their fall ends it.
    const wb::EcsEntity boss = MakeBoss({0.0f, 0.0f, 8.0f});
    Steps(10);
    EXPECT_EQ(Tag(boss).State, EnemyBoss01System::DROP_IN);
    boss.Add<DyingEnemyTag>();
    Steps(1);
    EXPECT_EQ(player.LevelResultState().Value(), LevelResultState::Win);
}

} // namespace
