#pragma once
#include "app/CommandLine.h"
#include "platform/scene/Engine.h"

#include <filesystem>

namespace wb::app {

/// $XDG_STATE_HOME/wavebreak (~/.local/state/wavebreak when unset): logs and analytics.
std::filesystem::path StateFolder();

/// Registers every component, struct and enumeration type that scene files may name.
void RegisterAllTypes();

/// Builds the engine's modules for a run and loads the start scene.
/// Returns false when the start scene cannot be loaded.
bool StartGame(Engine& engine, const Options& options, const std::filesystem::path& assets);

/// Runs frames of 1/60 s without a window until the frame or time bound, or until interrupted.
/// Returns the process exit code.
int RunHeadless(Engine& engine, const Options& options);

} // namespace wb::app
