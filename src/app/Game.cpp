/*
 * Prepares an engine for a run and can drive it without a window. StartGame brings up the modules,
 * configures the ads, loads the first scene and then, if asked, arranges an immediate battle and
 * adds the bot. RegisterAllTypes has to come before it, since scene files name the registered
 * types. RunHeadless then steps the engine in fixed frames until a bound, a signal or the end of
 * the play asked for. RunPreferences picks the store for the run and, when that store is
 * temporary, owns its folder.
 */
#include "app/Game.h"

#include "app/Autoplay.h"
#include "app/BattleReport.h"
#include "app/FlowAutoplay.h"
#include "app/FlowSession.h"
#include "battle/BattleTypesRegistration.h"
#include "data/DataTypesRegistration.h"
#include "factory/FactoryTypesRegistration.h"
#include "flow/root/CompositionTypesRegistration.h"
#include "flow/states/GameController.h"
#include "flow/states/GameState.h"
#include "flow/states/StatesTypesRegistration.h"
#include "fx/DamageNumbers.h"
#include "platform/anim/AnimTypes.h"
#include "platform/app/FrameServices.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/app/UiNavigationInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Joystick.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderRegistration.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/UiRegistration.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AdsTypesRegistration.h"
#include "services/ads/HouseAdsService.h"
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/AnalyticsTypesRegistration.h"
#include "services/gate/GateTypesRegistration.h"
#include "sound/SoundTypesRegistration.h"
#include "toolkit/controls/ControlsTypesRegistration.h"
#include "toolkit/effects/EffectsTypesRegistration.h"
#include "toolkit/images/ImagesTypesRegistration.h"
#include "toolkit/io/IoTypesRegistration.h"
#include "toolkit/scene/SceneTypesRegistration.h"
#include "toolkit/timers/TimersTypesRegistration.h"
#include "ui/UiGameTypesRegistration.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace wb::app {

namespace {
// Set from the signal handler and polled between frames by both loops of RunHeadless. It is never
// reset, so one signal also ends a later headless run in the same process.
std::atomic<bool> interrupted{false};
void OnSignal(int) {
    interrupted = true;
}

// A fixed step ties the time given to the engine to the frame count alone: 600 frames hand it 10
// s, however fast the machine runs them.
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;
} // namespace

std::filesystem::path StateFolder() {
    // A relative or empty value is ignored and the HOME rule below applies.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "wavebreak";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path is relative to the working directory:
    // ./.local/state/wavebreak.
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / "wavebreak";
}

RunPreferences::RunPreferences(const Options& options) {
    if (options.autoplay || !options.screenshot.empty()) {
        // The process id keeps concurrent processes apart and the counter keeps stores within one
        // process apart: process 4321 uses wavebreak-run-4321-0, then wavebreak-run-4321-1.
        static int runs = 0;
        scratch = std::filesystem::temp_directory_path() /
                  ("wavebreak-run-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        std::error_code ec;
        // Process ids are reused, so a run that died before its destructor may have left a folder
        // of this name; its settings must not leak into this run.
        std::filesystem::remove_all(scratch, ec);
    }
    store = std::make_unique<Preferences>(scratch.empty() ? Preferences::DefaultFolder() : scratch);
    // This goes into whichever store was chosen above, so without the bot or a screenshot it is
    // set in the player's own.
    if (options.damageNumbers)
        store->SetInt(DAMAGE_NUMBERS_KEY, 1);
}

RunPreferences::~RunPreferences() {
    // The store goes before its folder, so whatever it does on destruction still finds the folder
    // there.
    store.reset();
    // An empty scratch path means the player's own folder is in use, and that one must stay.
    if (!scratch.empty()) {
        std::error_code ec;
        // The error_code overload reports failure without a filesystem exception, which would end
        // the program if it left a destructor.
        std::filesystem::remove_all(scratch, ec);
    }
}

std::string AssetsFolderProblem(const std::filesystem::path& assets, const std::filesystem::path& buildCopy) {
    std::error_code ec;
    // A missing folder sets ec too, so that one code is filtered out of the message; others, such
    // as a denied permission, are spelled out.
    if (!std::filesystem::is_directory(assets, ec))
        return "no assets folder at " + assets.string() +
               (ec && ec != std::errc::no_such_file_or_directory ? " (" + ec.message() + ")" : "") +
               " (use --data-dir DIR)";
    // These two folders stand for everything the build generates; their contents are not
    // inspected.
    const bool generated = std::filesystem::is_directory(assets / "sounds", ec) &&
                           std::filesystem::is_directory(assets / "fonts", ec);
    if (generated)
        return {};
    std::string advice = "the build's copy in build/<preset>/bin/assets";
    // The actual path is advised only if it holds generated files; otherwise the general pattern
    // is.
    if (std::filesystem::is_directory(buildCopy / "sounds", ec))
        advice = buildCopy.string();
    return assets.string() + " lacks the sounds, icons and fonts that the build generates; use --data-dir " +
           advice + ", which the build refreshes from the repository's assets/";
}

void RegisterAllTypes() {
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterInputTypes();
    RegisterUiTypes();
    RegisterDataTypes();
    RegisterAnalyticsTypes();
    RegisterAdsTypes();
    RegisterSoundTypes();
    RegisterUiGameTypes();
    RegisterBattleTypes();
    RegisterFactoryTypes();
    RegisterCompositionTypes();
    RegisterStatesTypes();
    RegisterGateTypes();
    RegisterImagesTypes();
    RegisterControlsTypes();
    RegisterEffectsTypes();
    RegisterIoTypes();
    RegisterTimersTypes();
    RegisterSceneTypes();
}

namespace {

/// The ad service's settings: those of --ads, which must read without a problem, or the shipped ones,
/// whose problems are logged while the good fields still count.
bool ConfigureAds(Engine& engine, const Options& options, const std::filesystem::path& assets) {
    const bool chosen = !options.adsFile.empty();
    const std::filesystem::path file =
        chosen ? std::filesystem::path(options.adsFile) : assets / "data" / "ads.json";
    LoadErrors errors;
    const AdsSettings settings = LoadAdsSettings(file, errors);
    for (const LoadError& e : errors)
        log::Error(e.ToString());
    // A file named with --ads is refused on a single error, before the service is configured.
    if (chosen && !errors.empty())
        return false;
    engine.Module<HouseAdsService>().Configure(settings);
    return true;
}

/// The game controller starts at the battle, without the tutorial; a scene with a battle startup but no
/// controller has its battle started directly. False when the scene has neither.
bool StartInBattle(Engine& engine) {
    auto* controller = engine.FindComponent<GameController>(true);
    auto* battle = engine.FindComponent<GameState>(true);
    // Both are needed: the tutorial offer lives on the state, the choice of first state on the
    // controller. With only one of them the startup object below decides.
    if (controller && battle) {
        battle->offerTutorial = false;
        controller->SetDefaultState(GameController::BATTLE_STATE);
        return true;
    }
    if (!engine.Find(BattleSession::STARTUP_OBJECT))
        return false;
    BattleSession::StartAtNextFrame(engine);
    return true;
}

/// The start-up scene passes through consent and the ad service's scene to the game scene, so the
/// battle starts in the first scene that can start one, right after it is built and before its
/// objects start.
void StartInBattleOnLoad(Engine& engine) {
    if (StartInBattle(engine))
        return;
    // The hook outlives this call, so it shares ownership of its state. The current scene has just
    // been tried and counts as seen.
    auto seen = std::make_shared<std::string>(engine.Module<Resources>().ActiveScene());
    auto started = std::make_shared<bool>(false);
    // After the scene loader's own hook (order 0) at the end of the frame.
    engine.AddHook(Phase::FrameEnd, 1, [&engine, seen, started] {
        const std::string& scene = engine.Module<Resources>().ActiveScene();
        // Each change of scene name gets one try: a scene without a battle is noted and left alone
        // until the name changes again. After a success the hook stays but does nothing, so a
        // later return to the menu is not turned into a battle.
        if (*started || scene == *seen)
            return;
        *seen = scene;
        *started = StartInBattle(engine);
    });
}

} // namespace

bool StartGame(Engine& engine, const Options& options, const std::filesystem::path& assets) {
    engine.Module<Resources>().SetAssets(AssetFolder(assets));
    // The references returned here are dropped; the calls are made to have the modules in place
    // before the scene loads.
    engine.Module<Routines>();
    engine.Module<MainThreadDispatcher>();
    // Arrows, the D-pad, Enter and A move the interface's focus and press its buttons.
    engine.Module<UiNavigationInput>();
    engine.Module<ReactiveModule>();
    engine.Module<TweenModule>();
    // Done before the scene loads, so refused settings leave no scene behind.
    if (!ConfigureAds(engine, options, assets)) {
        log::Error("The ad settings of --ads {0} have problems (above); nothing was started",
                   options.adsFile);
        return false;
    }
    const std::string scene = options.scene.empty() ? START_SCENE : options.scene;
    if (!engine.Module<Resources>().LoadSceneNow(scene)) {
        log::Error("The start scene \"{0}\" cannot be loaded from {1}", scene, assets.string());
        return false;
    }
    // Has to follow the load, because it searches the scene for the objects that start a battle.
    if (options.battle)
        StartInBattleOnLoad(engine);
    if (options.autoplay) {
        GameObject& bot = engine.CreateObject("Autoplay");
        bot.AddComponent<Autoplay>();
        bot.AddComponent<FlowAutoplay>();
        // It plays game after game: every battle is a new load of the game scene.
        engine.SurviveSceneLoad(bot);
    }
    return true;
}

int RunHeadless(Engine& engine, const Options& options) {
    // The handler only sets a flag, so the current frame completes and the closing log line and
    // report are still written.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const bool bounded = options.frames > 0 || options.seconds > 0.0f;
    if (!bounded)
        log::Info("Running headless until interrupted (Ctrl+C); --frames or --seconds bound the run");
    long frames = 0;
    if (options.flows > 0) {
        FlowSession flows(engine, options.flows,
                          [](const BattleReport& report) { std::printf("%s\n", ToJson(report).c_str()); });
        // Bounds are tested before a frame is run, so a bound of 600 gives exactly 600 frames; the
        // first bound reached wins.
        while (!interrupted && !flows.Finished() && !(options.frames > 0 && frames >= options.frames) &&
               !(options.seconds > 0.0f && engine.Clock().time >= options.seconds)) {
            flows.RunFrame(HEADLESS_FRAME);
            ++frames;
        }
        log::Info("Headless run ended after {0} frames and {1} of {2} flows", frames, flows.Reported(),
                  options.flows);
        // A run cut short fails: 2 reports of 3 flows return 1. Reports are what count, so a bound
        // reached after the last one but before the menu still returns 0.
        return flows.Reported() >= options.flows ? 0 : 1;
    }
    BattleSession battle(engine);
    while (!interrupted) {
        if (options.frames > 0 && frames >= options.frames)
            break;
        if (options.seconds > 0.0f && engine.Clock().time >= options.seconds)
            break;
        // The battle's end stops the run only under --battle; otherwise the game plays on to a
        // bound or a signal.
        if (options.battle && battle.Finished())
            break;
        battle.RunFrame(HEADLESS_FRAME);
        ++frames;
    }
    log::Info("Headless run ended after {0} frames, {1:.2f} s of game time", frames, engine.Clock().time);
    // Printed however the loop ended, so after a bound or a signal the report may describe an
    // unfinished battle.
    if (options.battle)
        std::printf("%s\n", ToJson(battle.Report()).c_str());
    return 0;
}

} // namespace wb::app
