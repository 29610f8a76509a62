/*
 * Pins down which battle systems are scheduled, in what order and under what names, and which of
 * them stay on after the pause, boss-mode and hero-death switches. The schedule tests compare the
 * lists from Startup's two schedule functions with literal tables. The switch tests use a Startup
 * subclass that records each SetSystemActive call in a map, so the switching rules are checked
 * without running a system. Names tie the two halves together: a switch reaches a system by its
 * slot name, so one test checks that the names used by the switches are also scheduled.
 */
#include "battle/Startup.h"
#include "battle/systems/CameraFollowSystem.h"
#include "battle/systems/GameInitSystem.h"
#include "battle/systems/InputEventSystem.h"
#include "battle/systems/PlayerMoveSystem.h"
#include "battle/systems/PlayerPlaceAnimationSystem.h"
#include "battle/systems/PlayerRestoreLifeSystem.h"
#include "flow/SceneContext.h"
#include "platform/core/TypeName.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Order = std::vector<std::pair<std::string, std::string>>;

// Dereferencing the pointer makes typeid report the concrete class of each system, not the base it
// is held by. Pairing it with the slot name lets one comparison cover type, name and order.
Order Describe(const std::vector<Startup::ScheduledSystem>& schedule) {
    Order order;
    for (const Startup::ScheduledSystem& slot : schedule)
        order.emplace_back(wb::ReadableTypeName(typeid(*slot.system)), slot.name);
    return order;
}

// Order is part of the expectation, so inserting or moving a system means changing this table too.
// Slots with an empty name are absent from ALL_NAMES and have no switch.
TEST(StartupSchedule, FrameGroupRunsTheBuiltSystemsInTheirOrderUnderTheirNames) {
    wb::Engine engine{1};
    const Order expected = {
        {"wb::EcsConversionSystem", ""},
        {"GameInitSystem", ""},
        {"InputEventSystem", "InputEventSystem"},
        {"BulletMoveSystem", "BulletMoveSystem"},
        {"PlayerShootingPistolSystem", "PlayerShootingSystem1"},
        {"PlayerShootingUziSystem", "PlayerShootingSystem2"},
        {"PlayerShootingShotgunSystem", "PlayerShootingSystem3"},
        {"PlayerShootingAutomatSystem", "PlayerShootingSystem4"},
        {"PlayerShootingBombSystem", "PlayerShootingSystem5"},
        {"PlayerShootingRocketSystem", "PlayerShootingSystem6"},
        {"PlayerShootingBoomerangSystem", "PlayerShootingSystem7"},
        {"PlayerEquipNewWeaponSystem", ""},
        {"PlayerPlaceAnimationSystem", ""},
        {"PlayerRestoreLifeSystem", "RestoreLifeSystem"},
        {"ChangeEnemiesWaveSystem", "ChangeEnemiesWaveSystem"},
        {"DamageSystem", "DamageSystem"},
        {"HitEffectsSystem", ""},
        {"DamageNumbersSystem", ""},
        {"HeroHurtSystem", ""},
        {"BonusTakeSystem", ""},
        {"EnemyGeneratorSystem", "EnemyGeneratorSystem"},
        {"EnemyShootingSystem", "EnemyShootingSystem"},
        {"CameraFollowSystem", ""},
    };
    EXPECT_EQ(Describe(Startup::FrameSchedule()), expected);
}

// A separate group from the frame systems, and each slot here has a name, so all four can be
// switched.
TEST(StartupSchedule, PhysicsGroupRunsTheHeroAndEnemyMovementAndTheBoss) {
    wb::Engine engine{1};
    const Order expected = {
        {"PlayerMoveSystem", "PlayerMoveSystem"},
        {"EnemyMoveSystem", "EnemyMoveSystem"},
        {"EnemyMoveOutSystem", "EnemyMoveOutSystem"},
        {"EnemyBoss01System", "EnemyBoss01System"},
    };
    EXPECT_EQ(Describe(Startup::PhysicsSchedule()), expected);
}

// The 18 switchable names: 14 from the frame group and 4 from the physics group. A new named
// system that a switch controls must be added here, or RecordingStartup rejects its name.
const std::vector<std::string> ALL_NAMES = {
    "InputEventSystem",        "PlayerMoveSystem",      "EnemyMoveSystem",
    "EnemyMoveOutSystem",      "BulletMoveSystem",      "EnemyGeneratorSystem",
    "EnemyShootingSystem",     "EnemyBoss01System",     "RestoreLifeSystem",
    "ChangeEnemiesWaveSystem", "PlayerShootingSystem1", "PlayerShootingSystem2",
    "PlayerShootingSystem3",   "PlayerShootingSystem4", "PlayerShootingSystem5",
    "PlayerShootingSystem6",   "PlayerShootingSystem7", "DamageSystem",
};

/// Keeps the flags the switches set, for every name, whether or not its system is built yet.
class RecordingStartup : public Startup {
public:
    RecordingStartup() {
        for (const std::string& name : ALL_NAMES)
            active[name] = true; // systems are on when added
    }
    [[nodiscard]] std::set<std::string> On() const {
        std::set<std::string> on;
        for (const auto& [name, isOn] : active)
            if (isOn)
                on.insert(name);
        return on;
    }

private:
    // Takes the place of the real switching. On an unknown name the ASSERT fails the test and
    // returns from this function, so neither the flags nor the switched set gains a stray entry.
    void SetSystemActive(const std::string& systemName, bool isActive) override {
        ASSERT_TRUE(active.count(systemName)) << systemName;
        active[systemName] = isActive;
        switched.insert(systemName);
    }

public:
    /// Every name a switch has named.
    std::set<std::string> switched;

private:
    std::map<std::string, bool> active;
};

// One row of the table: the calls to make after setup, and the exact set of names that must then
// be on. The name becomes part of the gtest test name, so it must be unique and free of spaces.
struct SwitchCase {
    const char* name;
    std::function<void(Startup&)> calls;
    /// Every name not listed is off.
    std::set<std::string> on;
};

// Builds the expected set from the few names that are off. Erasing an unknown name does nothing,
// so a misspelt one leaves its system expected on.
std::set<std::string> AllBut(std::initializer_list<std::string> off) {
    std::set<std::string> on(ALL_NAMES.begin(), ALL_NAMES.end());
    for (const std::string& name : off)
        on.erase(name);
    return on;
}

class StartupSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartupSwitches, LeaveTheSystemsOfTheTable) {
    wb::Engine engine{1};
    auto& startup = engine.CreateObject("Startup").AddComponent<RecordingStartup>();
    startup.SetBossMode(false); // as Setup leaves it
    GetParam().calls(startup);
    EXPECT_EQ(startup.On(), GetParam().on);
}

// The rows show which switches overlap. Pause does not touch the two boss-mode systems; they are
// off in "Paused" because boss mode was set to false first. The hero's death leaves
// ChangeEnemiesWaveSystem and EnemyMoveOutSystem as boss mode last set them, which is why
// "HeroDead" keeps the first on and "BossBeaten" the second.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupSwitches,
    ::testing::Values(
        SwitchCase{"AfterSetup", [](Startup&) {}, AllBut({"EnemyMoveOutSystem", "EnemyBoss01System"})},
        SwitchCase{"Paused", [](Startup& s) { s.SetPause(true); }, {}},
        SwitchCase{"Resumed", [](Startup& s) { s.SetPause(true), s.SetPause(false); },
                   AllBut({"EnemyMoveOutSystem", "EnemyBoss01System"})},
        SwitchCase{"BossMode", [](Startup& s) { s.SetBossMode(true); },
                   AllBut({"EnemyMoveSystem", "EnemyGeneratorSystem", "ChangeEnemiesWaveSystem"})},
        // A pause ended during boss mode switches the waves and the chase back on.
        SwitchCase{"PauseDuringBossMode",
                   [](Startup& s) { s.SetBossMode(true), s.SetPause(true), s.SetPause(false); }, AllBut({})},
        SwitchCase{"HeroDead",
                   [](Startup& s) { s.MainPersIsDie(); },
                   {"BulletMoveSystem", "ChangeEnemiesWaveSystem"}},
        SwitchCase{"BossBeaten",
                   [](Startup& s) { s.SetBossMode(true), s.MainPersIsDie(); },
                   {"BulletMoveSystem", "EnemyMoveOutSystem"}},
        SwitchCase{"NoZombieLeftToRetreat", [](Startup& s) { s.SetBossMode(true), s.StopMoveOutSytem(); },
                   AllBut({"EnemyMoveSystem", "EnemyGeneratorSystem", "ChangeEnemiesWaveSystem",
                           "EnemyMoveOutSystem"})},
        SwitchCase{"BossModeEnds", [](Startup& s) { s.SetBossMode(true), s.SetBossMode(false); },
                   AllBut({"EnemyMoveOutSystem", "EnemyBoss01System"})}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// Makes every kind of switch call once and gathers the names they used. Unknown names never enter
// the switched set, so a size equal to ALL_NAMES means that each listed name is reached by some
// switch.
TEST(StartupSwitchNames, EveryNameASwitchUsesIsScheduled) {
    wb::Engine engine{1};
    auto& startup = engine.CreateObject("Startup").AddComponent<RecordingStartup>();
    startup.SetPause(true);
    startup.SetBossMode(true);
    startup.MainPersIsDie();
    startup.StopMoveOutSytem();
    std::set<std::string> scheduled;
    // Both schedule functions are static members of the same type, so a list of their addresses
    // can be looped over.
    for (auto* schedule : {&Startup::FrameSchedule, &Startup::PhysicsSchedule})
        for (const Startup::ScheduledSystem& slot : schedule())
            scheduled.insert(slot.name);
    for (const std::string& name : startup.switched)
        EXPECT_TRUE(scheduled.count(name)) << name << " is switched but not scheduled";
    EXPECT_EQ(startup.switched.size(), ALL_NAMES.size());
}

// ActiveSelf reads the joystick object's own flag, so the test sees the object itself being turned
// off and on, not a parent.
TEST(StartupPause, HidesTheJoystickFirstAndShowsItAgain) {
    wb::Engine engine{1};
    wb::GameObject& services = engine.CreateObject("Startup");
    auto& context = services.AddComponent<SceneContext>();
    wb::GameObject& stick = engine.CreateObject("Joystick");
    context.joystick = &stick.AddComponent<wb::Joystick>();
    auto& startup = services.AddComponent<RecordingStartup>();
    startup.sceneContext.Assign(&context, services.Watch()); // as the container fills it at setup

    startup.SetPause(true);
    EXPECT_FALSE(stick.ActiveSelf());
    startup.SetPause(false);
    EXPECT_TRUE(stick.ActiveSelf());
}

// No scene context is assigned, so SetPause must cope with an empty reference. SetBossMode(false)
// is not called here either, so the two boss-mode systems still have the "on" from the constructor
// and show that pause passes them by.
TEST(StartupPause, WithoutASceneContextOnlySwitchesTheSystems) {
    wb::Engine engine{1};
    auto& startup = engine.CreateObject("Startup").AddComponent<RecordingStartup>();
    startup.SetPause(true);
    EXPECT_EQ(startup.On(), (std::set<std::string>{"EnemyMoveOutSystem", "EnemyBoss01System"}))
        << "the pause leaves the boss-mode systems alone";
}

} // namespace
