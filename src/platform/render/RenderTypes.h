#pragma once
#include <glm/glm.hpp>

#include <cstdint>

namespace wb::render {

/// Linear RGBA, each channel in [0, 1].
using Color = glm::vec4;

/// Index of a mesh uploaded to the device; 0 is no mesh.
using MeshId = std::uint32_t;
/// Index of a texture on the device; 0 is the built-in 1x1 white texture.
using TextureId = std::uint32_t;

inline constexpr MeshId NO_MESH = 0;
inline constexpr TextureId WHITE_TEXTURE = 0;

/// How a surface turns its colour into a pixel.
enum class Shading {
    Lit,      ///< directional light + hemisphere ambient
    Ground,   ///< lit, with soft tiles and grid lines laid out in world x-z
    Unlit,    ///< the colour as it is
    SoftDisc, ///< unlit, alpha fading from the centre of the uv square to its rim (blob shadows, particles)
    Flat, ///< the material colour alone: no light, no fog, the mesh's vertex colours left out (silhouettes)
};

enum class Blend {
    Opaque,   ///< depth written
    Alpha,    ///< blended over, no depth write
    Additive, ///< added to what is below, no depth write
    Behind,   ///< the colour as it is, only where something nearer is already drawn; no depth write
};

enum class TextureFormat : std::uint8_t {
    Rgba8, ///< four bytes a pixel
    R8,    ///< one byte a pixel, sampled as white with that alpha (glyph atlases)
};

/// Per-instance data, laid out as the vertex shader reads it (80 bytes).
struct InstanceData {
    glm::mat4 model;
    Color color;
};

/// Pixel rectangle; origin bottom-left unless stated otherwise.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draw calls and what they drew in one frame.
struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int culled = 0;
    int views = 0;
    int quads2D = 0;
};

} // namespace wb::render

namespace wb::render {

/// Corner of a 2D quad: position in pixels (origin bottom-left), texture coordinate, tint.
struct Vertex2D {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

/// The light and air of a scene, shared by every lit surface of a view.
struct SceneLighting {
    /// Direction the light travels (unit), e.g. straight down is (0, -1, 0).
    glm::vec3 lightDirection{0.3f, -0.85f, 0.45f};
    /// Light colour already multiplied by its intensity.
    glm::vec3 lightColor{1.0f, 0.96f, 0.9f};
    /// Ambient from above and from below, blended by the surface's facing.
    glm::vec3 ambientSky{0.42f, 0.47f, 0.56f};
    glm::vec3 ambientGround{0.25f, 0.23f, 0.21f};
    /// Fog towards `fogColor` from `fogStart` to `fogEnd` world units from the camera; off when end <= start.
    glm::vec3 fogColor{0.62f, 0.74f, 0.84f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};

/// What a view clears before it draws.
struct ViewClear {
    bool color = true;
    Color background{0.62f, 0.74f, 0.84f, 1.0f};
    bool depth = true;
};

} // namespace wb::render
