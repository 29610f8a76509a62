#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderModule.h"

namespace wb {

void MeshRenderer::OnEnabled() {
    GetEngine().Module<RenderModule>().renderers.Add(*this, rosterSlot);
}

void MeshRenderer::OnDisabled() {
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->renderers.Remove(rosterSlot);
}

} // namespace wb
