/*
 * Checks the life of a MonoSingleton through a small subclass that counts its Init calls: an
 * instance made on demand, a duplicate that is refused, survival of a scene change and a later
 * successor. The instance and the counter are static, so the fixture resets both before each test.
 */
#include "base/MonoSingleton.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

class Popups : public MonoSingleton<Popups> {
public:
    static inline int inits = 0;
    void Init() override { ++inits; }
};

class MonoSingletonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Popups::ResetForTests();
        Popups::inits = 0;
    }
    wb::Engine engine{1};
};

TEST_F(MonoSingletonFixture, ReadingWithNoInstanceMakesOneTemporaryInstanceOnce) {
    wb::test::LogRecorder log;
    Popups* a = Popups::Instance(engine);
    Popups* b = Popups::Instance(engine);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Popups::IsTemporaryInstance());
    EXPECT_EQ(Popups::inits, 1);
    // Two reads but one warning: only the read that makes the instance logs it.
    EXPECT_EQ(log.Count(wb::log::Level::Warning,
                        "No instance of (anonymous namespace)::Popups, a temporary one is created."),
              1);
    EXPECT_EQ(a->Owner().Name(), "Temp Instance of (anonymous namespace)::Popups");
}

TEST_F(MonoSingletonFixture, SecondComponentDestroysItselfAndTheFirstSurvivesSceneLoads) {
    auto& first = engine.CreateObject("ui").AddComponent<Popups>();
    // The duplicate is already dead when AddComponent returns, without a frame in between, yet the
    // reference can still be asked whether it is alive.
    auto& second = engine.CreateObject("ui2").AddComponent<Popups>();
    EXPECT_TRUE(first.IsAlive());
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Popups::Instance(engine), &first);
    EXPECT_EQ(Popups::inits, 1);
    engine.DestroySceneObjects();
    // The frame lets the destruction of the scene's objects take effect, so the check sees who
    // really survived.
    engine.Frame(0.02f);
    EXPECT_TRUE(first.IsAlive());

    // A later instance after the first is gone takes over without a second Init.
    engine.Destroy(first.Owner());
    engine.Frame(0.02f);
    auto& later = engine.CreateObject("ui3").AddComponent<Popups>();
    EXPECT_EQ(Popups::Instance(engine), &later);
    // The count is still 1 from the first instance: Init runs once per reset, not once per
    // instance.
    EXPECT_EQ(Popups::inits, 1);
}

} // namespace
