#pragma once
#include "platform/render/RenderTypes.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/glm.hpp>

#include <string>

namespace wb {

class RenderBounds;
class Silhouette;

/// Draws a mesh at its object's transform in one material colour, placed inside the object by its mesh
/// pose (so a character's bone can carry its limb without an object of its own). Objects that share a
/// mesh, shading and blend are drawn together in one instanced call.
class MeshRenderer : public Component {
public:
    MeshRenderer() { SetFrameSteps(0); }
    explicit MeshRenderer(std::string meshName, const Color& color = {})
        : mesh(std::move(meshName)), color(color) {
        SetFrameSteps(0);
    }

    /// Name of a built-in or added mesh ("Box", "Sphere", "Capsule", "Cylinder", "Cone", "Quad", "Plane",
    /// "Disc"), or the path of a mesh file below the assets without its ".mesh" ("meshes/hero/Head").
    [[nodiscard]] const std::string& MeshName() const { return mesh; }
    void SetMesh(std::string name);
    /// The material colour; an alpha below 1 blends the surface over what is behind it.
    [[nodiscard]] const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    [[nodiscard]] render::Shading Shading() const { return shading; }
    void SetShading(render::Shading value) { shading = value; }
    [[nodiscard]] render::Blend BlendMode() const { return blend; }
    void SetBlendMode(render::Blend value) { blend = value; }
    /// A soft dark disc on the ground under the object (characters).
    [[nodiscard]] bool CastShadow() const { return castShadow; }
    void SetCastShadow(bool value) { castShadow = value; }
    /// Diameter of the shadow disc (world units); 0 sizes it from the mesh's footprint.
    [[nodiscard]] float ShadowSize() const { return shadowSize; }
    void SetShadowSize(float value) { shadowSize = value; }
    /// Where the mesh sits inside its object: offset, Euler degrees and scale; none by default.
    [[nodiscard]] const glm::vec3& MeshPosition() const { return meshPosition; }
    [[nodiscard]] const glm::vec3& MeshRotation() const { return meshRotation; }
    [[nodiscard]] const glm::vec3& MeshScale() const { return meshScale; }
    void SetMeshPose(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale);
    /// Layer 0..31; a camera draws the renderer when its culling mask has the layer's bit.
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

protected:
    void OnEnabled() override;
    void UpdateMeshMatrix();
    void OnDisabled() override;

private:
    friend class RenderModule;
    friend class RenderBounds;
    friend class Silhouette;
    friend void RegisterRenderTypes();

    std::string mesh = "Box";
    Color color;
    render::Shading shading = render::Shading::Lit;
    render::Blend blend = render::Blend::Opaque;
    bool castShadow = false;
    float shadowSize = 0.0f;
    int layer = 0;
    glm::vec3 meshPosition{0.0f};
    glm::vec3 meshRotation{0.0f};
    glm::vec3 meshScale{1.0f};

    /// The mesh pose as a matrix, made when the renderer is enabled or the pose set; unused when plain.
    glm::mat4 meshMatrix{1.0f};
    bool posed = false;
    /// In its group's list, or in the module's when null.
    RenderBounds* group = nullptr;
    /// Shows it where others cover it; cleared by the silhouette when that is disabled.
    Silhouette* silhouette = nullptr;
    int rosterSlot = -1;
    // The mesh id resolved on the renderer with `resolvedGeneration` (-1: the name changed).
    int resolvedGeneration = -1;
    render::MeshId meshId = render::NO_MESH;
};

} // namespace wb
