#pragma once
#include "platform/render/RenderTypes.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <string>

namespace wb {

/// Draws a mesh at its object's transform in one material colour. Objects that share a mesh,
/// shading and blend are drawn together in one instanced call.
class MeshRenderer : public Component {
public:
    MeshRenderer() { SetFrameSteps(0); }
    explicit MeshRenderer(std::string meshName, const Color& color = {})
        : mesh(std::move(meshName)), color(color) {
        SetFrameSteps(0);
    }

    /// Name of a built-in or added mesh ("Box", "Sphere", "Capsule", "Cylinder", "Cone", "Quad", "Plane",
    /// "Disc").
    [[nodiscard]] const std::string& MeshName() const { return mesh; }
    void SetMesh(std::string name) { mesh = std::move(name); }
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
    /// Layer 0..31; a camera draws the renderer when its culling mask has the layer's bit.
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderModule;
    friend void RegisterRenderTypes();

    std::string mesh = "Box";
    Color color;
    render::Shading shading = render::Shading::Lit;
    render::Blend blend = render::Blend::Opaque;
    bool castShadow = false;
    float shadowSize = 0.0f;
    int layer = 0;

    int rosterSlot = -1;
    // The mesh id resolved for `resolvedName` on the renderer with `resolvedGeneration`.
    std::string resolvedName;
    int resolvedGeneration = -1;
    render::MeshId meshId = render::NO_MESH;
};

} // namespace wb
