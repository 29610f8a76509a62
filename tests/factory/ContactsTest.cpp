/*
 * Plays touches between converted objects and checks which events and entity changes follow. The
 * contact sender test flies a body through the physics world until it hits, while the bomb and
 * bonus tests call OnTriggerEnter by hand, so nothing has to move there. Bonus touches are then
 * worked off by a BonusTakeSystem in a system set of its own, with recording fakes for player and
 * sound. A Frame() must pass between building the objects and looking up an entity, because the
 * conversion happens in it.
 */
#include "FactoryFixture.h"

#include "base/BattleEnums.h"
#include "base/Events.h"
#include "base/ISoundBase.h"
#include "base/Providers.h"
#include "factory/BonusTakeSystem.h"
#include "factory/ContactSenders.h"
#include "platform/ecs/ConvertToEntity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/NullPlayerLogic.h"

#include <utility>
#include <vector>

namespace {

class RecordingPlayerLogic final : public wb::test::NullPlayerLogic {
public:
    std::vector<std::pair<BonusType, int>> bonuses;

    void TakeBonus(BonusType bonusType, int value) override { bonuses.emplace_back(bonusType, value); }
};

class RecordingSoundBase final : public ISoundBase {
public:
    std::vector<std::pair<SoundId, int>> played;

    void PlaySound(SoundId sound, int rndFromCount, bool) override {
        played.emplace_back(sound, rndFromCount);
    }
    void StopSound(SoundId, int) override {}
};

} // namespace

class ContactsTest : public FactoryFixture {
protected:
    /// A converted object with a collider and, when `tag` says so, the tag.
    wb::GameObject& Thing(const std::string& name, const std::string& tag, const glm::vec3& at) {
        wb::GameObject& object = engine.CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(at);
        // Conversion waits for the next Frame(), so providers a test adds to the returned object
        // before then are still picked up.
        object.AddComponent<wb::ConvertToEntity>();
        object.AddComponent<wb::SphereCollider>();
        return object;
    }
};

/// A fireball flying into a zombie, reported as a trigger or as a collision.
class ContactSenderTest : public ContactsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContactSenderTest, HitGivesTheTouchedEntityTheDamageAndASelfDestroyingSenderRemovesItself) {
    engine.Module<wb::PhysicsWorld>();
    wb::GameObject& zombie = Thing("Zombie", "Enemy", {2, 0, 0});
    wb::GameObject& bystander = Thing("Crate", "Untagged", {0, 0, 2});
    wb::GameObject& ball = Thing("Fireball", "Untagged", {0, 0, 0});
    ball.GetComponent<wb::SphereCollider>()->SetTrigger(GetParam());
    auto& body = ball.AddComponent<wb::Rigidbody>();
    body.SetUseGravity(false);
    ball.AddComponent<DoDamageTagProvider>().value = {9.0f, true, DamageSource::FromEnemy(EnemyType::Boss1)};
    auto& sender = ball.AddComponent<ContactEventSender>();
    sender.triggerForTag = "Enemy";
    sender.battleFactory.Assign(factory, factory->Watch());
    Frame();
    const wb::EcsEntity ballEntity = EntityOf(&ball);
    const wb::EcsEntity zombieEntity = EntityOf(&zombie);
    // A handle rather than the reference, because the hit is expected to destroy the ball; from
    // then on `ball` and `body` must not be used.
    const wb::Handle<wb::GameObject> alive(&ball);

    // Ten frames at 1/60 s would carry the ball about 1.67 units towards the crate 2 units away,
    // whose missing tag must keep the sender quiet.
    body.SetVelocity({0, 0, 10});
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(EntityOf(&bystander).Has<BulletColliderEvent>());
    ASSERT_TRUE(alive);

    // Back along z and out along x: at 10 units a second the zombie's x of 2 is reached after 0.2
    // s, or 12 frames, so 30 leave room. The loop ends as soon as the handle reports the ball
    // gone.
    body.SetVelocity({10, 0, -10});
    for (int i = 0; i < 30 && alive; ++i)
        Frame();
    ASSERT_TRUE(zombieEntity.Has<BulletColliderEvent>());
    EXPECT_EQ(zombieEntity.Get<BulletColliderEvent>().DamagePower, 9.0f);
    EXPECT_EQ(zombieEntity.Get<BulletColliderEvent>().Source, DamageSource::FromEnemy(EnemyType::Boss1));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(ballEntity.IsAlive());
    EXPECT_FALSE(Map().ContainsValue(ballEntity));
    Frame();
}

INSTANTIATE_TEST_SUITE_P(TriggerOrCollision, ContactSenderTest, ::testing::Bool());

TEST_F(ContactsTest, TouchSetsOffAnIdleBombOnlyAndOnlyByItsTag) {
    wb::GameObject& zombie = Thing("Zombie", "Enemy", {});
    wb::GameObject& hero = Thing("Hero", "Player", {});
    wb::GameObject& bomb = Thing("Bomb", "Untagged", {});
    bomb.AddComponent<BombTagProvider>().value.ExistTime = 3.0f;
    bomb.AddComponent<ContactBombEventSender>().triggerForTag = "Enemy";
    Frame();
    auto& sender = *bomb.GetComponent<ContactBombEventSender>();
    BombTag& tag = EntityOf(&bomb).Get<BombTag>();

    sender.OnTriggerEnter(*hero.GetComponent<wb::Collider>());
    EXPECT_EQ(tag.ExistTime, 3.0f);
    sender.OnTriggerEnter(*zombie.GetComponent<wb::Collider>());
    EXPECT_EQ(tag.ExistTime, 0.0f);

    // Once the bomb is exploding, even the right tag must leave the timer alone; a value of 0.5
    // makes a wrong reset to zero visible.
    tag.BombState = BombState::Explosion;
    tag.ExistTime = 0.5f;
    sender.OnTriggerEnter(*zombie.GetComponent<wb::Collider>());
    EXPECT_EQ(tag.ExistTime, 0.5f);
}

class BonusPickupTest : public ContactsTest {
protected:
    // The base and the members, hero included, are built before this body runs; Init() follows the
    // registration of the three services.
    BonusPickupTest() {
        pickup.Add(std::make_unique<BonusTakeSystem>());
        pickup.Register<IPlayerLogic>(&playerLogic)
            .Register<ISoundBase>(&sound)
            .Register(&engine.Module<wb::EcsConversion>().Map());
        pickup.Init();
        hero.AddComponent<BonusContactEventSender>();
    }
    // Ends the pickup systems while the fakes and the base's world still exist.
    ~BonusPickupTest() override { pickup.Destroy(); }

    wb::GameObject& Bonus(int value) {
        wb::GameObject& bonus = Thing("Exp", "Bonus", {});
        bonus.AddComponent<BonusComponentProvider>().value.Value = value;
        return bonus;
    }
    // Stands in for the physics callback; the test calls pickup.Run() afterwards to have the
    // touches processed.
    void Touch(wb::GameObject& bonus) {
        hero.GetComponent<BonusContactEventSender>()->OnTriggerEnter(*bonus.GetComponent<wb::Collider>());
    }

    RecordingPlayerLogic playerLogic;
    RecordingSoundBase sound;
    wb::EcsSystems pickup{world};
    wb::GameObject& hero = Thing("Hero", "Player", {});
};

TEST_F(BonusPickupTest, EachTouchedBonusIsCreditedOnceWithASoundAndRemoved) {
    wb::GameObject& small = Bonus(1);
    wb::GameObject& big = Bonus(5);
    wb::GameObject& notBonus = Thing("Rock", "Untagged", {});
    Frame();
    // Taken before the run, since the object it is looked up by will be destroyed.
    const wb::EcsEntity smallEntity = EntityOf(&small);

    Touch(small);
    Touch(notBonus);
    Touch(big);
    pickup.Run();

    EXPECT_EQ(playerLogic.bonuses, (std::vector<std::pair<BonusType, int>>{{BonusType::Experience, 1},
                                                                           {BonusType::Experience, 5}}));
    EXPECT_EQ(sound.played, (std::vector<std::pair<SoundId, int>>(2, {SoundId::TakeExp1, 3})));
    EXPECT_FALSE(small.IsAlive());
    EXPECT_FALSE(big.IsAlive());
    EXPECT_FALSE(smallEntity.IsAlive());
    EXPECT_FALSE(Map().ContainsValue(smallEntity));
    EXPECT_TRUE(notBonus.IsAlive());
}

TEST_F(BonusPickupTest, ADuplicateEventCreditsNothingAndEndsTheFramesPickups) {
    wb::GameObject& first = Bonus(1);
    wb::GameObject& second = Bonus(2);
    Frame();

    // The first event removes the bonus, the second finds it gone and ends the run, so the third
    // is not reached: 1 is credited, the 2 of `second` is not, and that object stays alive.
    Touch(first);
    Touch(first);
    Touch(second);
    pickup.Run();

    EXPECT_EQ(playerLogic.bonuses, (std::vector<std::pair<BonusType, int>>{{BonusType::Experience, 1}}));
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_TRUE(second.IsAlive());
}
