#pragma once
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/glm.hpp>

#include <span>

// The house look, tuned for a small screen seen from above at a slant: a pale sky, a muted tiled
// ground, and figures told apart by outline first and colour second.
namespace look {

inline constexpr wb::Color SKY{0.62f, 0.74f, 0.84f, 1.0f};
inline constexpr wb::Color GROUND{0.56f, 0.62f, 0.5f, 1.0f};
inline constexpr wb::Color SKIN{0.9f, 0.76f, 0.62f, 1.0f};
/// The player's figure: the one saturated blue on the field.
inline constexpr wb::Color HERO{0.16f, 0.4f, 0.95f, 1.0f};
/// Six enemy kinds, apart in hue and in lightness so they stay distinct for colour-blind players too.
inline constexpr wb::Color ENEMY_KINDS[6] = {
    {0.36f, 0.7f, 0.28f, 1.0f}, // green
    {0.82f, 0.62f, 0.2f, 1.0f}, // ochre
    {0.78f, 0.3f, 0.24f, 1.0f}, // brick red
    {0.5f, 0.36f, 0.7f, 1.0f},  // violet
    {0.2f, 0.55f, 0.52f, 1.0f}, // teal
    {0.42f, 0.4f, 0.36f, 1.0f}, // grey, for the big ones
};

/// Outlines of figures; each reads at a glance from above.
enum class Silhouette {
    Hero,    ///< upright, a cap and a gun held forward
    Walker,  ///< plain upright body, arms reaching forward
    Runner,  ///< thin and leaning forward
    Brute,   ///< wide shoulders, small head
    Crawler, ///< low and long
    Giant,   ///< twice the height, thick limbs (bosses)
};

/// One part of a figure: an object named `name` at `pivot` turned by `eulerDegrees`, with a child
/// "Mesh" at `offset` from it that carries the renderer. Limbs pivot at the shoulder or hip, so an
/// animator turning "ArmL" about x swings the arm.
struct FigurePart {
    const char* name; ///< "Body", "Head", "ArmL", "ArmR", "LegL", "LegR", or a detail ("Cap", "Gun", "Horns")
    const char* mesh;
    glm::vec3 pivot;  ///< local to the figure: feet at the origin, facing +z
    glm::vec3 offset; ///< of the mesh from the pivot, before the turn
    glm::vec3 scale;  ///< of the mesh
    glm::vec3 eulerDegrees;
    bool bodyColored; ///< takes the figure's colour; otherwise skin (head) or dark (details)
};

[[nodiscard]] std::span<const FigurePart> PartsOf(Silhouette silhouette);

/// Builds a figure under `parent` (a root when null): an object named after the silhouette with one
/// child per part, the body's mesh casting the blob shadow. Returns the figure's root.
wb::GameObject& BuildFigure(wb::Engine& engine, Silhouette silhouette, const wb::Color& color,
                            wb::Transform* parent = nullptr);

/// Particle looks of the battle, as starting values for effects.
enum class EffectPreset {
    MuzzleFlash, ///< a short hot burst along the gun's forward
    HitSparks,   ///< quick bright sparks in every direction
    Blood,       ///< dark red drops that fall
    Explosion,   ///< fire and a rising glow; scale the transform for a bigger blast
    SmokeTrail,  ///< a looping grey stream that rises and fades (stop it at impact)
    LandingDust, ///< a low ring of dust
};

/// Sets the effect's emission, lifetime, size, colour and motion to the preset's.
void ApplyPreset(wb::ParticleEffect& effect, EffectPreset preset);

} // namespace look
