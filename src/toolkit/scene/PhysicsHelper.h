#pragma once
#include "platform/render/MeshData.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>

/// Changes to meshes by physical events.
struct PhysicsHelper {
    PhysicsHelper() = delete;

    /// Dents `mesh`, drawn at `meshTr`, where a sphere at world `pos` of `radius` touches it: every
    /// vertex inside the sphere moves inward by a tenth of its normal, and the normals are made anew.
    static void SetSphereDeformationForMesh(const wb::Transform& meshTr, wb::render::MeshData& mesh,
                                            const glm::vec3& pos, float radius);
};
