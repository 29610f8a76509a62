/*
 * Presses the buttons of the menu, tutorial and results screens once each has been in view long
 * enough. Every Update looks the screens up afresh and feeds them to one Seen timer apiece, which
 * holds the only state kept between frames.
 */
#include "app/FlowAutoplay.h"

#include "flow/states/GameController.h"
#include "flow/states/GameResultState.h"
#include "flow/states/MainMenuState.h"
#include "platform/scene/Engine.h"
#include "ui/TutorialControlPopup.h"

namespace wb::app {

namespace {
/// A start time past any run: the screen was answered and is not pressed again while it stays.
constexpr float ONCE = 1e30f;
} // namespace

float FlowAutoplay::Seen::For(const void* thing, float now) {
    // A different pointer, null included, restarts the count. Null gives 0, below every threshold,
    // so the pointers used after the checks in Update are not null.
    if (thing != what) {
        what = thing;
        since = now;
    }
    return thing ? now - since : 0.0f;
}

void FlowAutoplay::Update() {
    Engine& engine = GetEngine();
    const float now = engine.Clock().time;
    auto* popup = engine.FindComponent<TutorialControlPopup>();
    if (tutorial.For(popup, now) >= TUTORIAL_SECONDS) {
        popup->OnPressedClosePopup();
        // Unlike ONCE, this allows another press if the popup is still found 1.5 s later.
        tutorial = {};
    }
    const auto* controller = engine.FindComponent<GameController>();
    const int state = controller ? controller->State() : -1;
    auto* atMenu = state == GameController::MAIN_MENU_STATE ? engine.FindComponent<MainMenuState>() : nullptr;
    if (menu.For(atMenu, now) >= MENU_SECONDS) {
        atMenu->OnPressedButtonStartLocation(0);
        menu.since = ONCE; // pressed once per visit
    }
    auto* atResults =
        state == GameController::RESULTS_STATE ? engine.FindComponent<GameResultState>() : nullptr;
    if (results.For(atResults, now) >= RESULTS_SECONDS) {
        atResults->OnPressedButtonGoToMainmenu();
        results.since = ONCE;
    }
}

} // namespace wb::app
