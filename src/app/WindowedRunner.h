#pragma once
#include "app/CommandLine.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Engine.h"

#include <filesystem>

namespace wb::app {

/// Runs the game in a window until it is closed (or the --frames bound), with sound, input and the
/// player's window settings from `prefs`. Returns the exit code; returns -1 when no window can be
/// opened, so the caller can run headless instead.
int RunWindowed(Engine& engine, const Options& options, Preferences& prefs,
                const std::filesystem::path& assets);

} // namespace wb::app
