#pragma once
#include "app/CommandLine.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

#include <filesystem>

namespace wb::app {

/// The window a run opens: --size, else the player's saved size when it is sane, else 540x960 (always
/// 540x960 or --size for screenshots, which are drawn offscreen).
render::WindowSettings WindowSettingsFor(const Options& options, const Preferences& prefs);

/// Runs the game in a window until it is closed (or the --frames bound), with sound, input and the
/// player's window settings from `prefs`. Returns the exit code; returns -1 when no window can be
/// opened, so the caller can run headless instead.
int RunWindowed(Engine& engine, const Options& options, Preferences& prefs,
                const std::filesystem::path& assets);

} // namespace wb::app
