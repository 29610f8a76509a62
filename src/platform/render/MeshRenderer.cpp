#include "platform/render/MeshRenderer.h"

#include "platform/render/Light.h"
#include "platform/render/RenderModule.h"

namespace wb {

void MeshRenderer::OnEnabled() {
    GetEngine().Module<RenderModule>().renderers.Add(*this, rosterSlot);
}

void MeshRenderer::OnDisabled() {
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->renderers.Remove(rosterSlot);
}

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
