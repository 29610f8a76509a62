/*
 * Names the moments of the game's flow, reads them from text and plays the engine up to one. The
 * same name table serves parsing, the list for messages and the error log. PlayUntil steps frames
 * until AtFlowMoment holds, then plays on for the requested delay, less the frames the caller will
 * run itself.
 */
#include "app/FlowMoment.h"

#include "flow/states/GameController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "ui/BossFightPopup.h"
#include "ui/LevelUpPopup.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace wb::app {

namespace {

// FlowMomentNames lists them in this order, and a moment missing here could not be parsed.
constexpr std::array<std::pair<const char*, FlowMoment>, 5> NAMES{{
    {"menu", FlowMoment::Menu},
    {"battle", FlowMoment::Battle},
    {"level-up", FlowMoment::LevelUp},
    {"boss", FlowMoment::Boss},
    {"results", FlowMoment::Results},
}};

/// Longest wait after a moment a run may ask for: half an hour of game time.
constexpr float MAX_SECONDS = 1800.0f;
constexpr float FRAME = 1.0f / 60.0f;

bool ParseSeconds(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0f && out <= MAX_SECONDS;
}

const char* NameOf(FlowMoment moment) {
    for (const auto& [name, known] : NAMES)
        if (known == moment)
            return name;
    return "?";
}

int ControllerState(const Engine& engine) {
    const auto* controller = engine.FindComponent<GameController>();
    return controller ? controller->State() : -1;
}

} // namespace

std::optional<FlowMomentAt> ParseFlowMoment(const std::string& text) {
    // "boss+2.5" splits into "boss" and 2.5. Without a plus the whole text is the name; "boss+" is
    // refused, since an empty number does not parse.
    const auto plus = text.find('+');
    const std::string name = text.substr(0, plus);
    FlowMomentAt at;
    if (plus != std::string::npos && !ParseSeconds(text.substr(plus + 1), at.seconds))
        return std::nullopt;
    for (const auto& [known, moment] : NAMES)
        if (name == known) {
            at.moment = moment;
            return at;
        }
    return std::nullopt;
}

std::string FlowMomentNames() {
    std::string names;
    for (const auto& [name, moment] : NAMES)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// The two popup moments last only while their popup can be found; the others follow the
// controller's state.
bool AtFlowMoment(const Engine& engine, FlowMoment moment) {
    switch (moment) {
    case FlowMoment::Menu:
        return ControllerState(engine) == GameController::MAIN_MENU_STATE;
    case FlowMoment::Battle:
        return ControllerState(engine) == GameController::BATTLE_STATE;
    case FlowMoment::LevelUp:
        return engine.FindComponent<LevelUpPopup>() != nullptr;
    case FlowMoment::Boss:
        return engine.FindComponent<BossFightPopup>() != nullptr;
    case FlowMoment::Results:
        return ControllerState(engine) == GameController::RESULTS_STATE;
    }
    return false;
}

bool PlayUntil(Engine& engine, const FlowMomentAt& at, long framesLeft, float timeLimit) {
    long frames = 0;
    const auto limit = static_cast<long>(std::ceil(timeLimit / FRAME));
    while (!AtFlowMoment(engine, at.moment)) {
        // The moment is tested again after the last allowed frame, before giving up.
        if (frames++ >= limit) {
            log::Error("The moment {0} did not come within {1} s of game time", NameOf(at.moment), timeLimit);
            return false;
        }
        engine.Frame(FRAME);
    }
    // With 2 s asked for and 30 frames left to the caller, 120 - 30 = 90 are played here. If
    // framesLeft is larger than the delay, none are, and the caller's frames end past the
    // requested time.
    const long after = std::lround(at.seconds / FRAME) - framesLeft;
    for (long i = 0; i < after; ++i)
        engine.Frame(FRAME);
    return true;
}

} // namespace wb::app
