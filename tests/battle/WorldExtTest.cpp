/*
 * Checks that WorldExt::SendMessage puts an event on a new entity of its own, and that a null
 * world gives back a null entity.
 */
#include "base/WorldExt.h"
#include "base/Events.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldExt, SendMessageRaisesACopyOnAFreshEntity) {
    wb::Engine engine{1};
    wb::EcsWorld world;
    wb::GameObject& bonus = engine.CreateObject("Bonus");
    const wb::EcsEntity bonusEntity = world.NewEntity();
    bonusEntity.Add<BulletColliderEvent>();

    CollideWithBonusEvent message{&bonus, bonusEntity};
    const wb::EcsEntity sent = WorldExt::SendMessage(&world, message);
    // Clearing the sender's reference after sending proves that the entity holds its own copy; a
    // shared one would now be empty.
    message.BonusObj.Reset();

    ASSERT_TRUE(sent.IsAlive());
    EXPECT_NE(sent, bonusEntity);
    EXPECT_EQ(sent.Get<CollideWithBonusEvent>().BonusObj.Get(), &bonus);
    EXPECT_EQ(sent.Get<CollideWithBonusEvent>().BonusEntity, bonusEntity);
    EXPECT_FALSE(sent.Has<BulletColliderEvent>()) << "a message entity carries only its event";
    // The bonus entity and the message entity, nothing more.
    EXPECT_EQ(world.GetEntitiesCount(), 2);
}

TEST(WorldExt, WithoutABattleWorldNothingIsSent) {
    EXPECT_TRUE(WorldExt::SendMessage(nullptr, EquipNewWeaponEvent{}).IsNull());
}

} // namespace
