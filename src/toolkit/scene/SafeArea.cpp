/*
 * Returns the area that was set, or else reads the screen size anew at each call.
 */
#include "toolkit/scene/SafeArea.h"

#include "platform/ui/UiModule.h"

glm::vec4 SafeArea::Rect() const {
    if (area)
        return *area;
    const auto& ui = engine.Module<wb::UiModule>();
    return {0.0f, 0.0f, static_cast<float>(ui.ScreenWidth()), static_cast<float>(ui.ScreenHeight())};
}
