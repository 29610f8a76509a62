#pragma once
#include "platform/app/ApplicationPause.h"
#include "platform/app/WallClock.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "support/TempFolder.h"
#include "toolkit/timers/TimersTypesRegistration.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

/// Engines (one per program run) sharing a preference folder and a wall clock that tests move by
/// hand. Frames last 1/4 s, so seconds of game time add up exactly.
class TimersFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;
    using Clock = std::chrono::system_clock;

    TimersFixture() {
        RegisterTimersTypes();
        StartProgram();
    }

    /// A new program run: a fresh engine on the same stored preferences and wall clock.
    void StartProgram() {
        engine.reset();
        prefs = std::make_unique<wb::Preferences>(folder.Path());
        engine = std::make_unique<wb::Engine>(1);
        engine->Module<wb::Routines>();
        engine->Module<wb::PreferencesModule>().Use(prefs.get());
        engine->Module<wb::WallClock>().SetSource([this] { return now; });
    }
    /// Game time and wall-clock time pass together.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5f); i < n; ++i) {
            now += std::chrono::milliseconds(250);
            engine->Frame(FRAME);
        }
    }
    /// The program is away for `s` seconds of wall-clock time, during which no frame runs.
    void Suspend(std::chrono::milliseconds away) {
        auto& pause = engine->Module<wb::ApplicationPause>();
        pause.SetPaused(true);
        now += away;
        pause.SetPaused(false);
    }

    wb::test::TempFolder folder;
    /// On a whole second, so that whole-second differences do not depend on when the test runs.
    Clock::time_point now = std::chrono::floor<std::chrono::seconds>(Clock::now());
    std::unique_ptr<wb::Preferences> prefs;
    std::unique_ptr<wb::Engine> engine;
};
