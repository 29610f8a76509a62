/*
 * Moves the vertices near a point against their normals, then rebuilds all normals from the
 * triangles.
 */
#include "toolkit/scene/PhysicsHelper.h"

namespace {

/// Each vertex's normal: the sum of the faces around it, by area, made unit length.
void RecalculateNormals(wb::render::MeshData& mesh) {
    for (auto& v : mesh.vertices)
        v.normal = glm::vec3(0.0f);
    // The bound leaves out an incomplete triangle at the end of the indices.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        auto& a = mesh.vertices[mesh.indices[i]];
        auto& b = mesh.vertices[mesh.indices[i + 1]];
        auto& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product is twice the triangle's area long; left unnormalised, it gives larger
        // faces more weight.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    // A vertex in no triangle keeps a zero normal, as dividing by its length would give NaN.
    for (auto& v : mesh.vertices)
        if (const float length = glm::length(v.normal); length > 0.0f)
            v.normal /= length;
}

} // namespace

void PhysicsHelper::SetSphereDeformationForMesh(const wb::Transform& meshTr, wb::render::MeshData& mesh,
                                                const glm::vec3& pos, float radius) {
    const glm::vec3 p = meshTr.InverseTransformPoint(pos);
    // The move uses the normals from before the dent, so they are rebuilt only after the loop.
    // Repeated calls push deeper, 0.1 each with unit normals.
    for (auto& v : mesh.vertices)
        if (glm::distance(v.position, p) < radius)
            v.position -= 0.1f * v.normal;
    RecalculateNormals(mesh);
}
