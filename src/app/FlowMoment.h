#pragma once
#include <optional>
#include <string>

namespace wb {
class Engine;
}

namespace wb::app {

/// A moment of the game's flow that a screenshot can wait for.
enum class FlowMoment {
    Menu,    ///< the main menu shows
    Battle,  ///< a battle runs
    LevelUp, ///< the level-up cards are offered
    Boss,    ///< the boss fight's notice is up
    Results, ///< the results show
};

/// A flow moment and how long after it first comes (game frames at 60 a second).
struct FlowMomentAt {
    FlowMoment moment = FlowMoment::Battle;
    float seconds = 0.0f;
};

/// "NAME" or "NAME+SECONDS", NAME one of menu, battle, level-up, boss, results; none when it does not read.
[[nodiscard]] std::optional<FlowMomentAt> ParseFlowMoment(const std::string& text);
/// The names ParseFlowMoment takes, for messages.
[[nodiscard]] std::string FlowMomentNames();

/// Whether the engine's game is at `moment` now.
[[nodiscard]] bool AtFlowMoment(const Engine& engine, FlowMoment moment);

/// Plays frames of 1/60 s until `at` is `framesLeft` frames away, so that the caller's next frames end on
/// it. False (and logged) when the moment has not come within `timeLimit` seconds of game time.
bool PlayUntil(Engine& engine, const FlowMomentAt& at, long framesLeft, float timeLimit);

} // namespace wb::app
