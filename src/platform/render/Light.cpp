/*
 * Keeps lights and render settings on the render module's rosters while they are enabled.
 * Disabling looks the module up with FindModule and skips the removal when that gives null.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderModule.h"

namespace wb {

void Light::OnEnabled() {
    GetEngine().Module<RenderModule>().lights.Add(*this, rosterSlot);
}

void Light::OnDisabled() {
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->lights.Remove(rosterSlot);
}

void RenderSettings::OnEnabled() {
    GetEngine().Module<RenderModule>().settings.Add(*this, rosterSlot);
}

void RenderSettings::OnDisabled() {
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->settings.Remove(rosterSlot);
}

} // namespace wb
