#pragma once
#include "app/CommandLine.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <memory>

namespace wb::app {

/// The scene a run starts in unless --scene names another.
inline constexpr const char* START_SCENE = "start";

/// $XDG_STATE_HOME/wavebreak (~/.local/state/wavebreak when unset): logs and analytics.
std::filesystem::path StateFolder();

/// The preference store of a run: the player's own, or, for the bot and for screenshots, a fresh one
/// removed at the end of the run, so that they neither read nor change the player's settings and
/// records (and every such run starts as a first installation).
class RunPreferences {
public:
    explicit RunPreferences(const Options& options);
    ~RunPreferences();
    RunPreferences(const RunPreferences&) = delete;
    RunPreferences& operator=(const RunPreferences&) = delete;

    [[nodiscard]] Preferences& Store() { return *store; }

private:
    std::filesystem::path scratch;
    std::unique_ptr<Preferences> store;
};

/// Why `assets` cannot be the assets folder, or "" when it can: it must be a folder that can be inspected
/// and that holds the files the build generates (sounds, icons, fonts), which the repository's own
/// assets/ lacks. `buildCopy` is the build's copy, named in the advice.
std::string AssetsFolderProblem(const std::filesystem::path& assets, const std::filesystem::path& buildCopy);

/// Registers every component, struct and enumeration type that scene files may name.
void RegisterAllTypes();

/// Builds the engine's modules for a run and loads the start scene.
/// Returns false when the start scene cannot be loaded.
bool StartGame(Engine& engine, const Options& options, const std::filesystem::path& assets);

/// Runs frames of 1/60 s without a window until the frame or time bound, or until interrupted.
/// Returns the process exit code.
int RunHeadless(Engine& engine, const Options& options);

} // namespace wb::app
