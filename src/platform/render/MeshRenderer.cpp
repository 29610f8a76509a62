/*
 * Places a mesh inside its object and enters the renderer in the list it is drawn from. On
 * enabling, it looks up the hierarchy for a RenderBounds and a Silhouette, then joins the group's
 * list or, without a group, the render module's. On disabling, it leaves that same list.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/MathUtil.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Silhouette.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wb {

void MeshRenderer::SetMeshPose(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
    meshPosition = position;
    meshRotation = rotation;
    meshScale = scale;
    UpdateMeshMatrix();
}

void MeshRenderer::UpdateMeshMatrix() {
    posed =
        meshPosition != glm::vec3(0.0f) || meshRotation != glm::vec3(0.0f) || meshScale != glm::vec3(1.0f);
    // Read from right to left: the mesh is scaled, then rotated, then moved, so the offset is not
    // affected by the scale.
    meshMatrix = glm::translate(glm::mat4(1.0f), meshPosition) * glm::mat4_cast(math::Euler(meshRotation)) *
                 glm::scale(glm::mat4(1.0f), meshScale);
}

void MeshRenderer::SetMesh(std::string name) {
    mesh = std::move(name);
    resolvedGeneration = -1;
}

void MeshRenderer::OnEnabled() {
    UpdateMeshMatrix();
    resolvedGeneration = -1;
    // The search starts at the object itself and the nearest active one wins. It relies on
    // OnDisabled having reset `group`.
    for (const Transform* t = &GetTransform(); t && !group; t = t->Parent())
        if (auto* bounds = t->Owner().GetComponent<RenderBounds>(); bounds && bounds->IsActiveAndEnabled())
            group = bounds;
    silhouette = nullptr;
    for (const Transform* t = &GetTransform(); t && !silhouette; t = t->Parent())
        if (auto* s = t->Owner().GetComponent<Silhouette>(); s && s->IsActiveAndEnabled())
            silhouette = s;
    if (group)
        group->members.Add(*this, rosterSlot);
    else
        GetEngine().Module<RenderModule>().renderers.Add(*this, rosterSlot);
}

void MeshRenderer::OnDisabled() {
    if (group) {
        group->members.Remove(rosterSlot);
        group = nullptr;
    } else if (auto* m = GetEngine().FindModule<RenderModule>()) {
        // The module may already be gone at shutdown, hence FindModule and the null test.
        m->renderers.Remove(rosterSlot);
    }
}

} // namespace wb
