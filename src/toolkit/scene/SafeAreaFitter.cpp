/*
 * Turns the safe area's pixel rectangle into anchors, once, at creation; without a RectTransform
 * nothing happens.
 */
#include "toolkit/scene/SafeAreaFitter.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "toolkit/scene/SafeArea.h"

void SafeAreaFitter::OnCreated() {
    auto* rt = Owner().GetComponent<wb::RectTransform>();
    if (!rt)
        return;
    const auto& ui = GetEngine().Module<wb::UiModule>();
    const glm::vec2 screen(static_cast<float>(ui.ScreenWidth()), static_cast<float>(ui.ScreenHeight()));
    const glm::vec4 safe = GetEngine().Module<SafeArea>().Rect();
    // On a 1000 by 2000 screen, a safe rectangle of (0, 100, 1000, 1800) gives anchors (0, 0.05)
    // and (1, 0.95).
    rt->SetAnchors(glm::vec2(safe.x, safe.y) / screen,
                   (glm::vec2(safe.x, safe.y) + glm::vec2(safe.z, safe.w)) / screen);
}
