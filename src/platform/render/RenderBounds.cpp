#include "platform/render/RenderBounds.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"

namespace wb {

void RenderBounds::OnEnabled() {
    GetEngine().Module<RenderModule>().groups.Add(*this, rosterSlot);
}

void RenderBounds::OnDisabled() {
    auto* module = GetEngine().FindModule<RenderModule>();
    if (!module)
        return;
    module->groups.Remove(rosterSlot);
    // Its renderers go on being drawn, each culled on its own.
    while (!members.Items().empty()) {
        MeshRenderer& r = *members.Items().back();
        members.Remove(r.rosterSlot);
        r.group = nullptr;
        module->renderers.Add(r, r.rosterSlot);
    }
}

} // namespace wb
