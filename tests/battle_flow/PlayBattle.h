#pragma once
#include "app/BattleReport.h"
#include "app/Game.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PreferencesModule.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "ui/UISystem.h"

#include <filesystem>
#include <functional>
#include <optional>

/// A headless battle of the game scene from `assets`, played by the bot for at most `seconds` (or
/// until its result has stood for the wait before the results), as
/// `--headless --battle --autoplay --seconds S --seed N --data-dir DIR` runs it. Nothing when the
/// scene does not load. Types must be registered (`RegisterAllTypes`). `watch`, when given, looks at
/// the engine after every frame; `prefs`, when given, is the run's preference store, as the program
/// hands it one.
inline std::optional<wb::app::BattleReport> PlayBattle(const std::filesystem::path& assets,
                                                       std::uint64_t seed, float seconds,
                                                       const std::function<void(wb::Engine&)>& watch = {},
                                                       wb::Preferences* prefs = nullptr) {
    constexpr float FRAME = 1.0f / 60.0f;
    if (!std::filesystem::is_directory(assets))
        return std::nullopt;
    // Each battle stands for a program run of its own: the single instances start afresh.
    AppodealAdsWrapper::ResetForTests();
    UISystem::ResetForTests();
    wb::app::Options options;
    options.headless = true;
    options.battle = true;
    options.autoplay = true;
    options.seconds = seconds;
    options.seed = seed;
    wb::Engine engine(seed);
    if (prefs)
        engine.Module<wb::PreferencesModule>().Use(prefs);
    if (!wb::app::StartGame(engine, options, assets))
        return std::nullopt;
    wb::app::BattleSession session(engine);
    while (engine.Clock().time < seconds && !session.Finished()) {
        session.RunFrame(FRAME);
        if (watch)
            watch(engine);
    }
    return session.Report();
}
