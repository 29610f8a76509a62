#include "platform/render/Silhouette.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace wb {

void Silhouette::OnEnabled() {
    for (MeshRenderer* r : Owner().GetComponentsInChildren<MeshRenderer>())
        if (!r->silhouette)
            r->silhouette = this;
}

void Silhouette::OnDisabled() {
    // Disabled before it is destroyed, so no renderer is left pointing at it.
    for (MeshRenderer* r : Owner().GetComponentsInChildren<MeshRenderer>(true))
        if (r->silhouette == this)
            r->silhouette = nullptr;
}

} // namespace wb
