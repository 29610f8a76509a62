/*
 * Tests entity records, handles and filters of a world. The first half adds, reads and removes
 * records, checks the faults of wrong calls, and makes sure handles stop working when their entity
 * or world is gone. The second half follows filters as records change. Outside iteration a filter
 * changes at once, while a range-for locks it and queues its changes until the outermost loop
 * ends. Mover supplies the usual entity, and the two filter types split movers by whether they
 * carry Dying.
 */
#include "platform/ecs/EcsWorld.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wb {
namespace {

struct Position {
    float x;
};
struct Velocity {
    float v;
};
struct Dying {
    int stage;
};
// An empty type named in neither filter, used to show that attaching it moves nothing.
struct Frozen {};

using Moving = EcsFilter<Inc<Position, Velocity>, Exc<Dying>>;
using DyingOnes = EcsFilter<Inc<Position, Dying>>;

// Copies the handles by index without a range-for, so taking the list doesn't lock the filter and
// the copy is unaffected by later changes.
std::vector<EcsEntity> Members(const EcsFilterBase& filter) {
    std::vector<EcsEntity> out;
    for (int i = 0; i < filter.GetEntitiesCount(); ++i)
        out.push_back(filter.GetEntity(i));
    return out;
}

bool Contains(const EcsFilterBase& filter, EcsEntity entity) {
    const auto members = Members(filter);
    return std::find(members.begin(), members.end(), entity) != members.end();
}

// The entity joins Moving at the second Add, when both included types are present and Dying is
// absent.
EcsEntity Mover(EcsWorld& world, float x) {
    EcsEntity e = world.NewEntity();
    e.Add<Position>().x = x;
    e.Add<Velocity>().v = 1;
    return e;
}

TEST(EcsWorld, RecordsAreAddedOnceReadInPlaceAndTheLastRemovalEndsTheEntity) {
    EcsWorld world;
    EcsEntity e = world.NewEntity();
    e.Add<Position>().x = 3; // written in place, nothing copied back
    EXPECT_EQ(e.Get<Position>().x, 3) << "get finds the same record";
    EXPECT_EQ(e.GetOrAdd<Position>().x, 3) << "so does get-or-add";
    EXPECT_TRUE(e.Has<Position>());
    EXPECT_EQ(e.TryGet<Velocity>(), nullptr) << "TryGet never attaches";
    EXPECT_FALSE(e.Has<Velocity>());
    EXPECT_EQ(EcsEntity().Get<Position>().x, 0) << "null handle gets a blank stand-in";

    EXPECT_EQ(e.GetOrAdd<Velocity>().v, 0) << "get-or-add attaches a blank record";
    EXPECT_TRUE(e.Has<Velocity>());
    // Removal order doesn't matter to the rule being tested: with two records the first Del keeps
    // the entity, the second ends it.
    e.Del<Position>();
    EXPECT_TRUE(e.IsAlive()) << "one record left";
    e.Del<Velocity>();
    EXPECT_FALSE(e.IsAlive()) << "an entity whose last record is removed ceases to exist";
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

/// Record operations whose precondition fails: each asserts in debug builds; in release it logs one
/// error and leaves the world as it was.
struct RecordFault {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to only while they capture
    // nothing.
    void (*operation)(const EcsEntity& mover);
    const char* error;     // logged in release
    const char* assertion; // reported in debug
};

class EcsWorldFaults : public ::testing::TestWithParam<RecordFault> {};

TEST_P(EcsWorldFaults, AssertInDebugAndLeaveTheRecordsAsTheyWereInRelease) {
    test::LogRecorder log;
    EcsWorld world;
    // Has Position and Velocity but no Dying, which both faults depend on: one adds a record that
    // is present, the other reads one that is absent.
    const EcsEntity e = Mover(world, 3);
#ifdef NDEBUG
    GetParam().operation(e);
    EXPECT_EQ(log.Count(log::Level::Error, GetParam().error), 1);
    EXPECT_EQ(e.Get<Position>().x, 3);
    EXPECT_FALSE(e.Has<Dying>()) << "nothing attached";
    // Counts errors of any text, so the expected one must also be the only one.
    EXPECT_EQ(log.Count(log::Level::Error), 1);
#else
    EXPECT_DEATH(GetParam().operation(e), GetParam().assertion);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Table, EcsWorldFaults,
    ::testing::Values(
        // The record it had is returned as it is.
        RecordFault{
            "AddOfARecordItHas", [](const EcsEntity& e) { e.Add<Position>().x += 0; },
            "EcsWorld: Add of a wb::(anonymous namespace)::Position record the entity already has; the "
            "record is kept as it is",
            "Add of a record the entity already has"},
        // A blank stand-in takes the change; nothing is attached.
        RecordFault{"GetOfARecordItLacks", [](const EcsEntity& e) { e.Get<Dying>().stage = 2; },
                    "EcsWorld: Get of a wb::(anonymous namespace)::Dying record the entity does not have; a "
                    "blank stand-in is returned",
                    "Get of a record the entity does not have"}),
    [](const ::testing::TestParamInfo<RecordFault>& info) { return std::string(info.param.name); });

// Makes 301 entities, so storage has to cope with ids far beyond those known when the Position
// pool was made, and with a Velocity pool that starts after the ids already exist. Distinct
// values, i and 2 * i, expose records that end up with the wrong entity.
TEST(EcsWorld, RecordsStayReachableAsEntitiesOutgrowTheTypesMadeBeforeAndAfterThem) {
    EcsWorld world;
    world.NewEntity().Add<Position>().x = -1; // the pool exists before most entities
    std::vector<EcsEntity> made;
    for (int i = 0; i < 300; ++i) {
        made.push_back(world.NewEntity());
        made.back().Add<Position>().x = static_cast<float>(i);
    }
    for (int i = 0; i < 300; ++i) // this pool is made after all of them
        made[i].Add<Velocity>().v = static_cast<float>(2 * i);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(made[i].Get<Position>().x, static_cast<float>(i));
        EXPECT_EQ(made[i].TryGet<Velocity>()->v, static_cast<float>(2 * i));
        EXPECT_EQ(made[i].TryGet<Dying>(), nullptr);
    }
    // Works on const handles because a handle refers to the entity and doesn't contain its
    // records. These entities survive this loop on their Velocity record and end in the next.
    for (const EcsEntity& e : made)
        e.Del<Position>();
    for (const EcsEntity& e : made)
        e.Del<Velocity>();
    // The entity made first still has its Position record, so it alone remains.
    EXPECT_EQ(world.GetEntitiesCount(), 1);
}

TEST(EcsWorld, StaleHandleIsToldApartAfterIdReuse) {
    test::LogRecorder log;
    EcsWorld world;
    EcsEntity old = world.NewEntity();
    old.Add<Position>().x = 1;
    old.Destroy();

    EcsEntity fresh = world.NewEntity();
    // An assert, because without id reuse the checks below would prove nothing about stale
    // handles.
    ASSERT_EQ(fresh.Id(), old.Id()) << "the id is reused";
    fresh.Add<Position>().x = 2;

    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(fresh.IsAlive());
    // Both handles have the same id and world, so equality has to take in more than those.
    EXPECT_NE(old, fresh);
    EXPECT_FALSE(old.Has<Position>());
    // The dead handle still yields something to write to, but the 99 must not land in the record
    // of the entity that now has the id.
    old.GetOrAdd<Position>().x = 99; // must not reach the newcomer
    old.Del<Position>();
    old.Destroy();
    EXPECT_EQ(fresh.Get<Position>().x, 2);
    EXPECT_TRUE(fresh.IsAlive());
    // Has, GetOrAdd, Del and Destroy were all called on the dead handle, and together they leave
    // one such message.
    EXPECT_EQ(log.Count(log::Level::Error, "EcsWorld: record operation on a dead entity"), 1);

    EXPECT_TRUE(EcsEntity().IsNull());
    EXPECT_FALSE(EcsEntity().IsAlive());
    EXPECT_FALSE(fresh.IsNull());
}

TEST(EcsWorld, DestroyedWorldLeavesEveryHandleDead) {
    EcsWorld world;
    EcsEntity a = Mover(world, 1);
    // The filter is read before the world is destroyed and not afterwards. From then on just the
    // world and the handle are asked.
    auto& moving = world.GetFilter<Moving>();
    EXPECT_EQ(moving.GetEntitiesCount(), 1);
    world.Destroy();
    EXPECT_TRUE(world.IsDestroyed());
    EXPECT_FALSE(a.IsAlive());
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

TEST(EcsFilter, IncludeAndExcludeListsStayCurrent) {
    EcsWorld world;
    EcsEntity early = Mover(world, 1);
    // Requested after the first mover exists, so the filter has to be filled from the present
    // entities and not just from later changes.
    auto& moving = world.GetFilter<Moving>();
    EXPECT_EQ(&moving, &world.GetFilter<Moving>()) << "one shared filter per list";
    EXPECT_TRUE(Contains(moving, early)) << "a late filter is filled with existing entities";

    EcsEntity e = world.NewEntity();
    e.Add<Position>();
    EXPECT_FALSE(Contains(moving, e)) << "one include missing";
    e.Add<Velocity>();
    EXPECT_TRUE(Contains(moving, e));
    e.Add<Frozen>();
    EXPECT_TRUE(Contains(moving, e)) << "unrelated types change nothing";
    e.Add<Dying>();
    EXPECT_FALSE(Contains(moving, e)) << "excluded type attached";
    EXPECT_TRUE(Contains(world.GetFilter<DyingOnes>(), e));
    e.Del<Dying>();
    EXPECT_TRUE(Contains(moving, e)) << "excluded type removed";
    e.Del<Velocity>();
    EXPECT_FALSE(Contains(moving, e)) << "include removed";
    e.Add<Velocity>().v = 7;
    e.Destroy();
    EXPECT_FALSE(Contains(moving, e)) << "destroyed";
    // Only early is left, so index 0 in the lines below must be that entity.
    EXPECT_EQ(moving.GetEntitiesCount(), 1);

    // Records come back by type, whatever its place in the include list, and are written in place.
    moving.Get<Velocity>(0).v = 5;
    moving.Get<Position>(0).x = 6;
    EXPECT_EQ(early.Get<Velocity>().v, 5);
    EXPECT_EQ(early.Get<Position>().x, 6);
}

TEST(EcsFilter, DestroyingAnEntityThatCarriesAnExcludedTypeLeavesOnlyTheFiltersItIsIn) {
    EcsWorld world;
    // The excluded type's storage comes first, so destruction meets it before the included types.
    world.NewEntity().Add<Dying>();
    auto& moving = world.GetFilter<Moving>();
    auto& dying = world.GetFilter<DyingOnes>();
    // Enters Moving, then leaves it for DyingOnes when Dying is added. Destroying it must not take
    // it out of Moving a second time, which could cost the walker its place.
    EcsEntity killed = Mover(world, 1);
    killed.Add<Dying>();
    EcsEntity walker = Mover(world, 2);
    ASSERT_FALSE(Contains(moving, killed));
    ASSERT_TRUE(Contains(dying, killed));

    // The loop yields indices, and its lock keeps them valid while entities are destroyed. The
    // removals take effect when the loop ends, hence the zero that follows.
    for (int i : dying)
        dying.GetEntity(i).Destroy(); // as the factory removes sunk enemies while iterating
    EXPECT_EQ(dying.GetEntitiesCount(), 0);
    ASSERT_EQ(moving.GetEntitiesCount(), 1);
    EXPECT_EQ(moving.GetEntity(0), walker);
}

TEST(EcsFilter, ChangesThatMoveEntitiesOfALockedFilterWaitForTheOutermostUnlock) {
    EcsWorld world;
    for (int i = 0; i < 4; ++i)
        Mover(world, static_cast<float>(i));
    // Both filters are fetched before the loop, so the changes made inside reach one that is
    // locked and one that is not.
    auto& moving = world.GetFilter<Moving>();
    auto& dying = world.GetFilter<DyingOnes>();

    int visited = 0;
    // The range-for locks the filter for its whole length. Adding Dying would otherwise take the
    // current entity out and shift what the next index means.
    for (int i : moving) {
        ++visited;
        const EcsEntity e = moving.GetEntity(i);
        e.Add<Dying>().stage = 1; // like the damage system marking a kill
        EXPECT_EQ(moving.GetEntitiesCount(), 4) << "the iterated filter keeps its entities";
        EXPECT_EQ(dying.GetEntitiesCount(), i + 1) << "other filters change at once";
        for (int j : moving) // nested lock of the same filter
            EXPECT_TRUE(moving.GetEntity(j).IsAlive());
        EXPECT_EQ(moving.GetEntitiesCount(), 4) << "the inner loop's end is not the outermost unlock";
        // The newcomer is not visited, so it never gets Dying. After four rounds the queue holds
        // four departures and four arrivals.
        Mover(world, 10); // would enter: queued too
        EXPECT_EQ(moving.GetEntitiesCount(), 4);
    }
    EXPECT_EQ(visited, 4) << "the loop covers the entities counted when it began";
    EXPECT_EQ(moving.GetEntitiesCount(), 4) << "the four marked left, the four newcomers entered";
    // The original movers had x from 0 to 3, so a 10 everywhere shows that the right four remain.
    for (int i = 0; i < moving.GetEntitiesCount(); ++i)
        EXPECT_EQ(moving.Get<Position>(i).x, 10);
    EXPECT_EQ(dying.GetEntitiesCount(), 4);

    // Leaving and coming back within one lock: the queue replays both, in order.
    const EcsEntity revived = dying.GetEntity(0);
    // Three changes are queued in the first round: the revived entity enters, then entity 0 leaves
    // and returns. The net result is 4 + 1 = 5 in Moving, while the unlocked Dying filter drops
    // from 4 to 3.
    for (int i : moving) {
        if (i == 0) {
            revived.Del<Dying>();
            moving.GetEntity(0).Add<Dying>();
            moving.GetEntity(0).Del<Dying>();
        }
    }
    EXPECT_TRUE(Contains(moving, revived));
    EXPECT_EQ(moving.GetEntitiesCount(), 5);
    EXPECT_EQ(dying.GetEntitiesCount(), 3);
}

TEST(EcsFilter, DestroyingTheCurrentEntityWhileIteratingIsQueued) {
    EcsWorld world;
    std::vector<EcsEntity> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(Mover(world, static_cast<float>(i)));
    auto& moving = world.GetFilter<Moving>();

    std::vector<float> seen;
    for (int i : moving) {
        seen.push_back(moving.Get<Position>(i).x);
        // Picks x of 0, 2 and 4, so three of the five are destroyed during the loop. The position
        // is read first, while the entity is still alive.
        if (static_cast<int>(moving.Get<Position>(i).x) % 2 == 0) {
            const EcsEntity doomed = moving.GetEntity(i);
            doomed.Destroy();
            // The index still resolves, but to a dead handle, so a loop that destroys entities
            // must check before using one again.
            EXPECT_FALSE(moving.GetEntity(i).IsAlive());
            // If the id were reused now, the queued removal of the doomed entity and the arrival
            // of the newcomer would concern the same id.
            EcsEntity newcomer = Mover(world, 100); // must not take the doomed id while the loop runs
            EXPECT_NE(newcomer.Id(), doomed.Id());
        }
    }
    // Sorted before comparing, so the test depends on which entities were visited and not on the
    // filter's order.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 3, 4}));

    std::vector<float> left;
    for (int i : moving)
        left.push_back(moving.Get<Position>(i).x);
    std::sort(left.begin(), left.end());
    // The odd ones, 1 and 3, stay, and the three newcomers made in place of 0, 2 and 4 enter once
    // the loop ends.
    EXPECT_EQ(left, (std::vector<float>{1, 3, 100, 100, 100}));
    EXPECT_EQ(world.GetEntitiesCount(), 5);
}

} // namespace
} // namespace wb
