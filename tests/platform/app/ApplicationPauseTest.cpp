/*
 * Checks how a change of the application's pause state reaches components that implement the pause
 * handler. Each test calls SetPaused directly, and PauseListener records what it is told. One test
 * covers repeated calls and inactive listeners, the other a handler that destroys another
 * listener's object during the same broadcast.
 */
#include "platform/app/ApplicationPause.h"

#include <gtest/gtest.h>

#include <vector>

namespace wb {
namespace {

class PauseListener : public Component, public IApplicationPauseHandler {
public:
    std::vector<bool> heard;
    /// Destroyed by this listener when it hears a pause.
    Handle<GameObject> victim;

    void OnApplicationPause(bool paused) override {
        heard.push_back(paused);
        // The handle is asked at each notification, because the victim may be unset or already
        // torn down when the resume arrives.
        if (GameObject* v = victim.Get())
            GetEngine().Destroy(*v);
    }
};

class ApplicationPauseTest : public ::testing::Test {
protected:
    PauseListener& Listener(const char* name) {
        return engine.CreateObject(name).AddComponent<PauseListener>();
    }
    Engine engine{1};
    // Declared after engine because members are initialised in declaration order and this
    // reference comes from it.
    ApplicationPause& pause = engine.Module<ApplicationPause>();
};

TEST_F(ApplicationPauseTest, ActiveHandlersHearEachChangeOnce) {
    PauseListener& shown = Listener("shown");
    PauseListener& hidden = Listener("hidden");
    PauseListener& disabled = Listener("disabled");
    hidden.Owner().SetActive(false);
    disabled.SetEnabled(false);
    engine.Frame(0.02f);

    pause.SetPaused(true);
    pause.SetPaused(true);
    EXPECT_TRUE(pause.Paused());
    pause.SetPaused(false);
    pause.SetPaused(false);

    EXPECT_EQ(shown.heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hidden.heard.empty());
    EXPECT_TRUE(disabled.heard.empty());
}

TEST_F(ApplicationPauseTest, AHandlerMayDestroyAnotherWhileBeingTold) {
    PauseListener& first = Listener("first");
    PauseListener& second = Listener("second");
    // The test relies on first being told before second, which matches the order they were created
    // in.
    first.victim = &second.Owner();
    pause.SetPaused(true);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(second.heard.empty()) << "destroyed before its turn, so not told";
    engine.Frame(0.02f); // tears the victim down; nothing may touch it afterwards
    pause.SetPaused(false);
    EXPECT_EQ(first.heard, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace wb
