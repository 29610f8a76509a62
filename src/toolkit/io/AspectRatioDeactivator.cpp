/*
 * Tests the screen's size once, at start, and deactivates the owner when the 4:3 result equals the
 * flag.
 */
#include "toolkit/io/AspectRatioDeactivator.h"

#include "platform/render/RenderModule.h"
#include "toolkit/io/SystemInfoHelper.h"

void AspectRatioDeactivator::Start() {
    const auto& screen = GetEngine().Module<wb::RenderModule>();
    const bool iPad = SystemInfoHelper::IsIPadAspectRatio(
        {static_cast<float>(screen.ScreenWidth()), static_cast<float>(screen.ScreenHeight())});
    if (disableIfIPad == iPad)
        Owner().SetActive(false);
}
