/*
 * Tests the components that end objects after a time or on demand, and the one that keeps a single
 * object per name. The tests ask a LifeWatch or the ECS entity whether something still exists,
 * because a reference to a destroyed object can no longer be used. Timed cases count frames of
 * 1/16 s.
 */
#include "toolkit/effects/Lifetime.h"
#include "EffectsFixture.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsWorld.h"

namespace {

using Lifetime = EffectsFixture;

TEST_F(Lifetime, DestroyTimerEndsItsObjectAfterItsTime) {
    auto& timer = Place<DestroyTimer>("shell");
    timer.destroyAfter = 0.5f;
    const wb::LifeWatch life = timer.Owner().Watch();
    Frames(8); // started at the first frame, so due at 9/16 s
    EXPECT_TRUE(life.Alive());
    Frames(1);
    EXPECT_FALSE(life.Alive());
}

TEST_F(Lifetime, DestroyTimerTakesTheEntityOfAConvertedObjectAlong) {
    wb::EcsWorld world;
    auto& timer = Place<DestroyTimer>("shell");
    const wb::EcsEntity entity = world.NewEntity();
    wb::MapObjToEnt& map = engine.Module<wb::EcsConversion>().Map();
    // With this link in place the timer has to end the entity and drop its map entry as well as
    // the object.
    map.Set(timer.Owner(), entity);
    timer.destroyAfter = 0.25f;
    // 0.25 s is four frames, counted from the first one, so the timer is due at the fifth.
    Frames(6);
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_FALSE(map.ContainsValue(entity));
}

TEST_F(Lifetime, DestroyObjectEndsItsTargetOnceAndForgetsIt) {
    auto& destroyer = Place<DestroyObject>("button");
    wb::GameObject& target = engine.CreateObject("door");
    const wb::LifeWatch life = target.Watch();
    destroyer.target = &target;
    // No frame runs before the checks: the target ends within the call and the handle empties with
    // it.
    destroyer.OnDo();
    EXPECT_FALSE(life.Alive());
    EXPECT_TRUE(destroyer.target.Empty());
    destroyer.OnDo(); // nothing left to do
    Frames(1);
}

TEST_F(Lifetime, OnlyTheFirstObjectOfANameIsKeptEvenInLaterScenes) {
    auto keep = [this](const char* name) -> wb::GameObject& {
        // Inactive at first, so that MyName is set before the component wakes. The object names
        // differ, which shows that MyName decides.
        wb::GameObject& object = engine.CreateObject(name, nullptr, false);
        auto& keeper = object.AddComponent<DontDestroyObject>();
        keeper.MyName = "Music";
        object.SetActive(true);
        return object;
    };
    wb::GameObject& first = keep("first");
    const wb::LifeWatch firstLife = first.Watch();
    const wb::LifeWatch secondLife = keep("second").Watch();
    EXPECT_FALSE(secondLife.Alive()) << "destroyed as it is created";
    engine.DestroySceneObjects();
    Frames(1);
    EXPECT_TRUE(firstLife.Alive()) << "kept across the scene load";

    engine.Destroy(first);
    Frames(1);
    EXPECT_FALSE(keep("third").Watch().Alive()) << "the name stays taken after its object is gone";
}

} // namespace
