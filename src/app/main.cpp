/*
 * Starts the desktop program: the command line becomes options, requests for help, version or a
 * data check are answered without building an engine, and otherwise preferences, engine and sound
 * are set up before the game starts. The game then runs in a window, or headless when none is
 * wanted or none opens. Exit code 2 stands for a bad command line or assets folder, 1 for a failed
 * data check, start or screenshot.
 */
#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/Game.h"
#include "app/WindowedRunner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/render/Window.h"
#include "platform/resources/AssetFolder.h"
#include "platform/scene/Engine.h"
#include "sound/SoundMixLayout.h"

#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    using namespace wb;
    const auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "wavebreak: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("wavebreak %s\n", WB_VERSION_TEXT);
        return 0;
    }
    const auto located = AssetFolder::Locate(argv[0]);
    const auto assets = options.dataDir.empty() ? located : std::filesystem::path(options.dataDir);
    // A folder given in the options wins over the located one; an empty answer means no problem
    // was found.
    if (const std::string problem = app::AssetsFolderProblem(assets, located); !problem.empty()) {
        std::fprintf(stderr, "wavebreak: %s\n", problem.c_str());
        return 2;
    }

    app::RegisterAllTypes();
    if (options.checkData) {
        const auto problems = app::CheckAllData(assets);
        for (const auto& line : problems)
            std::printf("%s\n", line.c_str());
        if (problems.empty())
            std::printf("The data in %s is sound.\n", assets.string().c_str());
        return problems.empty() ? 0 : 1;
    }
    // Declared first so the engine, whose components may write it, goes before it.
    app::RunPreferences prefs(options);
    // A given seed is passed on as it is; without one each run draws its own.
    Engine engine(options.seed.value_or(std::random_device{}()));
    engine.Module<Audio>().SetMixLayout(SoundMixLayout());
    engine.Module<PreferencesModule>().Use(&prefs.Store());
    // A screenshot tries for a window even when no display is reported, but the headless option
    // overrules both.
    const bool wantWindow =
        !options.headless && (render::Window::DisplayAvailable() || !options.screenshot.empty());
    // The sound device opens before the first scene loads, so its sources start on it.
    if (wantWindow && options.screenshot.empty())
        engine.Module<Audio>().OpenSystemDevice();
    if (!app::StartGame(engine, options, assets))
        return 1;
    if (wantWindow) {
        const auto logFile = app::StateFolder() / "wavebreak.log";
        std::error_code ec;
        // The error code is not read: a folder that cannot be made shows up as the sink failing to
        // open, which only warns.
        std::filesystem::create_directories(logFile.parent_path(), ec);
        if (!log::AddFileSink(logFile.string()))
            log::Warning("The log file {0} cannot be opened", logFile.string());
        const int code = app::RunWindowed(engine, options, prefs.Store(), assets);
        // A negative code means no window opened, so control falls through to the headless run,
        // except for a screenshot, which needs the window.
        if (code >= 0)
            return code;
        if (!options.screenshot.empty()) {
            log::Error("No window could be opened, so the screenshot {0} cannot be drawn",
                       options.screenshot);
            return 1;
        }
        log::Warning("No window could be opened; running headless");
    }
    return app::RunHeadless(engine, options);
}
