/*
 * Covers the life of a system group: systems are added, services registered, and Init declares and
 * fills fields before the steps run in order. Recording systems append to a shared list of calls,
 * which the tests compare with the expected sequence. Other cases look at lookup and switching by
 * name, removal of one-frame events, and the rules that match a service to a field. The last test
 * expects an unfilled field to stop a debug build and to drop just that system in release.
 */
#include "platform/ecs/EcsSystems.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wb {
namespace {

struct HitEvent {
    float damage;
};
struct Life {
    float value;
};

using Calls = std::vector<std::string>;

/// Records each step it takes under its own label.
class StepRecorder : public IEcsPreInitSystem,
                     public IEcsInitSystem,
                     public IEcsRunSystem,
                     public IEcsDestroySystem,
                     public IEcsPostDestroySystem {
public:
    StepRecorder(Calls& calls, std::string label) : calls(calls), label(std::move(label)) {}
    void Declare(EcsInjector& inj) override {
        inj.Fields(world);
        calls.push_back("declare " + label);
    }
    // Adds a suffix when the world field is still null, so the plain "preinit a" in the expected
    // list also proves that fields are filled between Declare and PreInit.
    void PreInit() override { calls.push_back("preinit " + label + (world ? "" : " without world")); }
    void Init() override { calls.push_back("init " + label); }
    void Run() override { calls.push_back("run " + label); }
    void Destroy() override { calls.push_back("destroy " + label); }
    void PostDestroy() override { calls.push_back("postdestroy " + label); }

private:
    Calls& calls;
    std::string label;
    EcsWorld* world = nullptr;
};

// Implements a single step and no Declare, so it must show up once in the recorded order and be
// passed over in the other phases.
class InitOnly : public IEcsInitSystem {
public:
    explicit InitOnly(Calls& calls) : calls(calls) {}
    void Init() override { calls.push_back("init only"); }

private:
    Calls& calls;
};

TEST(EcsSystems, StepsRunInGroupOrderAndTeardownRunsBackwards) {
    Calls calls;
    EcsWorld world;
    {
        EcsSystems systems(world);
        systems.Add(std::make_unique<StepRecorder>(calls, "a"))
            .Add(std::make_unique<InitOnly>(calls))
            .Add(std::make_unique<StepRecorder>(calls, "b"));
        systems.Init();
        systems.Run();
        systems.Destroy();
        systems.Destroy(); // a second destroy does nothing
    }
    // Compared after the group has left its scope, so steps repeated by its destructor would show
    // up too. Phases don't interleave: both Destroy calls come before the first PostDestroy, and
    // within each teardown phase b precedes a.
    EXPECT_EQ(calls,
              (Calls{"declare a", "declare b", "preinit a", "preinit b", "init a", "init only", "init b",
                     "run a", "run b", "destroy b", "destroy a", "postdestroy b", "postdestroy a"}));
}

TEST(EcsSystems, NamedRunSystemsAreFoundAndSwitched) {
    Calls calls;
    EcsWorld world;
    EcsSystems systems(world);
    systems.Add(std::make_unique<StepRecorder>(calls, "input"), "InputEventSystem")
        .Add(std::make_unique<StepRecorder>(calls, "unnamed"))
        .Add(std::make_unique<StepRecorder>(calls, "damage"), "DamageSystem");
    systems.Init();

    // Unnamed systems take up an index as well: input is 0, the unnamed one 1 and damage 2.
    const int damage = systems.GetNamedRunSystem("DamageSystem");
    ASSERT_EQ(damage, 2);
    EXPECT_EQ(systems.GetNamedRunSystem("InputEventSystem"), 0);
    EXPECT_EQ(systems.GetNamedRunSystem("GameInitSystem"), EcsSystems::NOT_FOUND);
    EXPECT_EQ(systems.GetNamedRunSystem(""), EcsSystems::NOT_FOUND)
        << "unnamed systems are not found by name";
    EXPECT_TRUE(systems.GetRunSystemState(damage)) << "active when added";

    systems.SetRunSystemState(damage, false);
    // Drops the declare and init entries, leaving the next comparison with the calls of one Run.
    calls.clear();
    systems.Run();
    EXPECT_EQ(calls, (Calls{"run input", "run unnamed"}));

    // Switching back on restores the system to its old place, after the unnamed one, with no
    // second init.
    systems.SetRunSystemState(damage, true);
    calls.clear();
    systems.Run();
    EXPECT_EQ(calls, (Calls{"run input", "run unnamed", "run damage"}));
}

TEST(EcsSystems, OneFrameStepRemovesEventsWhereItStandsAndEndsMessageEntities) {
    EcsWorld world;
    EcsEntity message = world.NewEntity();
    message.Add<HitEvent>().damage = 1; // a message entity: the event is its only record
    // Carries Life besides the event, so removing the event leaves it a record and it must
    // survive, unlike the message entity.
    EcsEntity enemy = world.NewEntity();
    enemy.Add<Life>().value = 10;
    enemy.Add<HitEvent>().damage = 4;

    auto& hits = world.GetFilter<EcsFilter<Inc<HitEvent>>>();
    int seenBeforeRemoval = -1;
    int seenAfterRemoval = -1;
    // Reports through a pointer to a local, since the group owns each probe once it is added.
    // Start values of -1 would reveal a probe that never ran.
    struct Probe : IEcsRunSystem {
        EcsFilter<Inc<HitEvent>>* filter = nullptr;
        int* seen;
        explicit Probe(int* seen) : seen(seen) {}
        void Declare(EcsInjector& inj) override { inj.Fields(filter); }
        void Run() override { *seen = filter->GetEntitiesCount(); }
    };
    EcsSystems systems(world);
    // The removal step acts at its own position: the first probe still counts both events, the
    // second finds none. Systems that need the event must therefore be added before it.
    systems.Add(std::make_unique<Probe>(&seenBeforeRemoval))
        .OneFrame<HitEvent>()
        .Add(std::make_unique<Probe>(&seenAfterRemoval));
    systems.Init();
    systems.Run();

    EXPECT_EQ(seenBeforeRemoval, 2);
    EXPECT_EQ(seenAfterRemoval, 0);
    EXPECT_EQ(hits.GetEntitiesCount(), 0);
    EXPECT_FALSE(message.IsAlive()) << "a message entity ends with its one-frame event";
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_FALSE(enemy.Has<HitEvent>());
    EXPECT_EQ(enemy.Get<Life>().value, 10);
    // Two entities were made and the message has ended, which leaves the enemy.
    EXPECT_EQ(world.GetEntitiesCount(), 1);
}

class IPlayerLogic {
public:
    virtual ~IPlayerLogic() = default;
    virtual int Level() const = 0;
};
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
};
class ISoundBase {
public:
    virtual ~ISoundBase() = default;
};
// Implements two interfaces, so one object can be registered under either or both, and Level tells
// the instances apart.
class PlayerLogic final : public IPlayerLogic, public IPlayerData {
public:
    explicit PlayerLogic(int level) : level(level) {}
    int Level() const override { return level; }

private:
    int level;
};

struct Clock {
    float time = 0;
};

// Declares one field of each kind the injector handles: the world, a filter, services, and const
// services. The fields are public so the test can read them, and Run is empty because filling them
// is all that matters here.
class DamageSystem : public IEcsRunSystem {
public:
    void Declare(EcsInjector& inj) override { inj.Fields(_world, _filter, _playerLogic, _playerData, clock); }
    void Run() override {}

    EcsWorld* _world = nullptr;
    EcsFilter<Inc<Life, HitEvent>>* _filter = nullptr;
    IPlayerLogic* _playerLogic = nullptr;
    const IPlayerData* _playerData = nullptr;
    const Clock* clock = nullptr;
};

TEST(EcsSystems, FieldsReceiveTheWorldItsSharedFilterAndTheFirstServiceRegisteredUnderTheirType) {
    EcsWorld world;
    PlayerLogic first(1);
    PlayerLogic second(2);
    const Clock clock;
    auto system = std::make_unique<DamageSystem>();
    // Taken before ownership moves into the group. Moving the unique_ptr leaves the object where
    // it is, so the reference holds as long as the group keeps the system.
    DamageSystem& damage = *system;

    EcsSystems systems(world);
    systems.Add(std::move(system));
    // The second logic is registered first, under IPlayerLogic alone, then the first one under
    // both interfaces. The logic field therefore gets level 2, while the data field has a single
    // candidate, the object with level 1.
    systems.Register<IPlayerLogic>(&second).Register<IPlayerData, IPlayerLogic>(&first).Register(&clock);
    systems.Init();

    EXPECT_EQ(damage._world, &world);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument.
    EXPECT_EQ(damage._filter, (&world.GetFilter<EcsFilter<Inc<Life, HitEvent>>>()));
    ASSERT_NE(damage._playerLogic, nullptr);
    EXPECT_EQ(damage._playerLogic->Level(), 2) << "the first registered under the field's type wins";
    // The comparison converts &first to its IPlayerData base, matching the pointer type held in
    // the field.
    EXPECT_EQ(damage._playerData, &first) << "one object serves every interface it is registered under";
    EXPECT_EQ(damage.clock, &clock) << "a const service fills a const field";
}

/// A system that needs one service and records whether it took any step.
class NeedsSound : public IEcsInitSystem, public IEcsRunSystem, public IEcsDestroySystem {
public:
    explicit NeedsSound(Calls& calls) : calls(calls) {}
    // Asks for a service that the test never registers under this type, which is what triggers the
    // report.
    void Declare(EcsInjector& inj) override { inj.Fields(soundBase); }
    void Init() override { calls.push_back("init"); }
    void Run() override { calls.push_back("run"); }
    void Destroy() override { calls.push_back("destroy"); }

private:
    Calls& calls;
    ISoundBase* soundBase = nullptr;
};

// Could serve as an ISoundBase, but matching goes by the type a service is registered under and
// not by what the object derives from.
class SoundingLogic final : public IPlayerLogic, public ISoundBase {
public:
    int Level() const override { return 1; }
};

TEST(EcsSystems, AFieldThatNoServiceFillsIsReportedWithTheSystemAndTheSystemLeftOut) {
    struct Case {
        const char* what;
        std::string name;  // in the group
        std::string shown; // in the error
    };
    const Case cases[] = {
        {"named system", "DamageSystem", "DamageSystem"},
        {"unnamed system", "", "wb::(anonymous namespace)::NeedsSound"},
    };
    // Each case builds its own log, world and group, so neither the error count nor the calls
    // carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogRecorder log;
        Calls calls;
        EcsWorld world;
        SoundingLogic logic;
        EcsSystems systems(world);
        systems.Add(std::make_unique<NeedsSound>(calls), c.name)
            .Add(std::make_unique<StepRecorder>(calls, "other"))
            .Register<IPlayerLogic>(&logic); // a sound base too, but not registered as one
#ifdef NDEBUG
        systems.Init();
        systems.Run();
        systems.Destroy();
        // Init, Run and Destroy have all been called by now, so a count of one also means the
        // report is not repeated in later steps.
        EXPECT_EQ(log.Count(log::Level::Error,
                            "EcsSystems: " + c.shown +
                                " declares a field of type wb::(anonymous namespace)::ISoundBase* that no "
                                "registered service fills; the system is left out"),
                  1);
        // None of the plain "init", "run" or "destroy" entries of the dropped system may appear.
        EXPECT_EQ(calls, (Calls{"declare other", "preinit other", "init other", "run other", "destroy other",
                                "postdestroy other"}))
            << "the others run as usual";
#else
        // The death test runs Init in a child process, so the failed assertion doesn't end the
        // test program.
        EXPECT_DEATH(systems.Init(), "a system declares a field that no registered service fills");
#endif
    }
}

} // namespace
} // namespace wb
