#pragma once
#include "platform/scene/Component.h"

namespace wb::app {

/// With `--autoplay`, the bot also walks through the game's screens as a player would: it presses
/// Start on the main menu, closes the control tutorial and leaves the results for the menu, each
/// after a short look. It lives across scene loads with the battle bot.
class FlowAutoplay final : public Component {
public:
    /// Seconds the bot looks at each screen before it presses on.
    static constexpr float MENU_SECONDS = 1.0f;
    static constexpr float TUTORIAL_SECONDS = 1.5f;
    static constexpr float RESULTS_SECONDS = 2.5f;

protected:
    void Update() override;

private:
    /// Game time at which the thing was first seen; reset when it goes.
    struct Seen {
        const void* what = nullptr;
        float since = 0.0f;
        /// How long it has been seen at `now`.
        float For(const void* thing, float now);
    };

    Seen menu;
    Seen tutorial;
    Seen results;
};

} // namespace wb::app
