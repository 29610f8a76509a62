/*
 * Holds the proportions of the figures as tables, builds figures from them, and fills particle
 * effects with preset values. BuildFigure takes its parts from PartsOf and turns each row into a
 * pivot object with a mesh below it, so a figure's shape is changed in its table alone. The part
 * names carry meaning: they become object names and also decide skin colour and shadow.
 * ApplyPreset stands apart from the figures and only writes the fields of the effect it is given.
 */
#include "look/Look.h"

#include "platform/core/MathUtil.h"
#include "platform/render/MeshRenderer.h"

#include <string_view>

namespace look {
using namespace wb;

namespace {

// Worn by parts that neither take the figure's colour nor are named "Head", such as the gun and
// the horns.
constexpr Color DETAIL{0.16f, 0.16f, 0.18f, 1.0f};

// A leg's offset is minus half its length and its pivot height is the full length, which puts the
// sole on the ground: 0.62 - 0.31 - 0.31 = 0 for a box one unit high. Keep the three numbers in
// step when changing a leg. The arms hang down before the turn, and -80 degrees about x swings
// them forward to the gun.
constexpr FigurePart HERO_PARTS[] = {
    {"Body", "Capsule", {0, 1.0f, 0}, {0, 0, 0}, {0.62f, 0.42f, 0.5f}, {0, 0, 0}, true},
    {"Head", "Sphere", {0, 1.72f, 0}, {0, 0, 0}, {0.44f, 0.44f, 0.44f}, {0, 0, 0}, false},
    {"Cap", "Cylinder", {0, 1.9f, 0.04f}, {0, 0, 0}, {0.48f, 0.05f, 0.5f}, {0, 0, 0}, true},
    {"Gun", "Box", {0.2f, 1.32f, 0.45f}, {0, 0, 0}, {0.1f, 0.14f, 0.42f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-0.36f, 1.45f, 0}, {0, -0.25f, 0}, {0.14f, 0.5f, 0.14f}, {-80.0f, 0, 0}, true},
    {"ArmR", "Box", {0.36f, 1.45f, 0}, {0, -0.25f, 0}, {0.14f, 0.5f, 0.14f}, {-80.0f, 0, 0}, true},
    {"LegL", "Box", {-0.15f, 0.62f, 0}, {0, -0.31f, 0}, {0.18f, 0.62f, 0.2f}, {0, 0, 0}, false},
    {"LegR", "Box", {0.15f, 0.62f, 0}, {0, -0.31f, 0}, {0.18f, 0.62f, 0.2f}, {0, 0, 0}, false},
};
// The arms turn by -85 degrees, nearly level. The mesh centre, 0.31 below the shoulder at rest,
// ends up about 0.31 in front of it.
constexpr FigurePart WALKER_PARTS[] = {
    {"Body", "Capsule", {0, 0.98f, 0}, {0, 0, 0}, {0.6f, 0.42f, 0.45f}, {0, 0, 0}, true},
    {"Head", "Sphere", {0, 1.68f, 0.06f}, {0, 0, 0}, {0.42f, 0.42f, 0.42f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-0.34f, 1.42f, 0.05f}, {0, -0.31f, 0}, {0.13f, 0.62f, 0.13f}, {-85.0f, 0, 0}, true},
    {"ArmR", "Box", {0.34f, 1.42f, 0.05f}, {0, -0.31f, 0}, {0.13f, 0.62f, 0.13f}, {-85.0f, 0, 0}, true},
    {"LegL", "Box", {-0.14f, 0.6f, 0}, {0, -0.3f, 0}, {0.17f, 0.6f, 0.2f}, {0, 0, 0}, true},
    {"LegR", "Box", {0.14f, 0.6f, 0}, {0, -0.3f, 0}, {0.17f, 0.6f, 0.2f}, {0, 0, 0}, true},
};
// The body's 20 degrees tip its top towards +z, and the head is moved to z 0.34 to stay on it, as
// parts do not follow one another. The opposite arm angles put one arm forward and the other back.
constexpr FigurePart RUNNER_PARTS[] = {
    {"Body", "Capsule", {0, 1.02f, 0.1f}, {0, 0, 0}, {0.42f, 0.44f, 0.36f}, {20.0f, 0, 0}, true},
    {"Head", "Sphere", {0, 1.66f, 0.34f}, {0, 0, 0}, {0.36f, 0.36f, 0.36f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-0.26f, 1.36f, 0.12f}, {0, -0.25f, 0}, {0.1f, 0.5f, 0.1f}, {-40.0f, 0, 0}, true},
    {"ArmR", "Box", {0.26f, 1.36f, 0.12f}, {0, -0.25f, 0}, {0.1f, 0.5f, 0.1f}, {40.0f, 0, 0}, true},
    {"LegL", "Box", {-0.12f, 0.64f, 0}, {0, -0.32f, 0}, {0.13f, 0.64f, 0.16f}, {0, 0, 0}, true},
    {"LegR", "Box", {0.12f, 0.64f, 0}, {0, -0.32f, 0}, {0.13f, 0.64f, 0.16f}, {0, 0, 0}, true},
};
// The outline comes from contrast: the body is 1.0 wide against the walker's 0.6, while the head
// is 0.34 against 0.42.
constexpr FigurePart BRUTE_PARTS[] = {
    {"Body", "Capsule", {0, 1.05f, 0}, {0, 0, 0}, {1.0f, 0.5f, 0.7f}, {0, 0, 0}, true},
    {"Head", "Sphere", {0, 1.78f, 0.12f}, {0, 0, 0}, {0.34f, 0.34f, 0.34f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-0.62f, 1.55f, 0.1f}, {0, -0.35f, 0}, {0.26f, 0.7f, 0.26f}, {-20.0f, 0, 0}, true},
    {"ArmR", "Box", {0.62f, 1.55f, 0.1f}, {0, -0.35f, 0}, {0.26f, 0.7f, 0.26f}, {-20.0f, 0, 0}, true},
    {"LegL", "Box", {-0.22f, 0.6f, 0}, {0, -0.3f, 0}, {0.26f, 0.6f, 0.28f}, {0, 0, 0}, true},
    {"LegR", "Box", {0.22f, 0.6f, 0}, {0, -0.3f, 0}, {0.26f, 0.6f, 0.28f}, {0, 0, 0}, true},
};
// The 90 degree turn lays the capsule along z, so its y scale gives the length on the ground. Arms
// and legs hang straight and end at height 0, like four legs.
constexpr FigurePart CRAWLER_PARTS[] = {
    {"Body", "Capsule", {0, 0.4f, 0}, {0, 0, 0}, {0.55f, 0.6f, 0.4f}, {90.0f, 0, 0}, true},
    {"Head", "Sphere", {0, 0.45f, 0.7f}, {0, 0, 0}, {0.4f, 0.36f, 0.4f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-0.34f, 0.4f, 0.45f}, {0, -0.2f, 0}, {0.12f, 0.4f, 0.12f}, {0, 0, 0}, true},
    {"ArmR", "Box", {0.34f, 0.4f, 0.45f}, {0, -0.2f, 0}, {0.12f, 0.4f, 0.12f}, {0, 0, 0}, true},
    {"LegL", "Box", {-0.3f, 0.32f, -0.45f}, {0, -0.16f, 0}, {0.14f, 0.32f, 0.14f}, {0, 0, 0}, true},
    {"LegR", "Box", {0.3f, 0.32f, -0.45f}, {0, -0.16f, 0}, {0.14f, 0.32f, 0.14f}, {0, 0, 0}, true},
};
// The size is built into the table, with the head at 3.55 against the hero's 1.72, so the root
// needs no scaling. The arms end at 3.2 - 1.5 = 1.7, well clear of the ground.
constexpr FigurePart GIANT_PARTS[] = {
    {"Body", "Capsule", {0, 2.1f, 0}, {0, 0, 0}, {1.5f, 1.0f, 1.1f}, {0, 0, 0}, true},
    {"Head", "Sphere", {0, 3.55f, 0.1f}, {0, 0, 0}, {0.7f, 0.7f, 0.7f}, {0, 0, 0}, false},
    {"Horns", "Cone", {0, 4.0f, 0.1f}, {0, 0, 0}, {0.9f, 0.4f, 0.3f}, {0, 0, 0}, false},
    {"ArmL", "Box", {-1.0f, 3.2f, 0.2f}, {0, -0.75f, 0}, {0.4f, 1.5f, 0.4f}, {0, 0, 0}, true},
    {"ArmR", "Box", {1.0f, 3.2f, 0.2f}, {0, -0.75f, 0}, {0.4f, 1.5f, 0.4f}, {0, 0, 0}, true},
    {"LegL", "Box", {-0.4f, 1.2f, 0}, {0, -0.6f, 0}, {0.45f, 1.2f, 0.5f}, {0, 0, 0}, true},
    {"LegR", "Box", {0.4f, 1.2f, 0}, {0, -0.6f, 0}, {0.45f, 1.2f, 0.5f}, {0, 0, 0}, true},
};

const char* NameOf(Silhouette s) {
    switch (s) {
    case Silhouette::Hero:
        return "Hero";
    case Silhouette::Walker:
        return "Walker";
    case Silhouette::Runner:
        return "Runner";
    case Silhouette::Brute:
        return "Brute";
    case Silhouette::Crawler:
        return "Crawler";
    case Silhouette::Giant:
        return "Giant";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets a compiler
    // warn when a new silhouette is not handled here.
    return "Figure";
}

} // namespace

// The span points into constant tables that live as long as the program, so callers may keep it.
std::span<const FigurePart> PartsOf(Silhouette s) {
    switch (s) {
    case Silhouette::Hero:
        return HERO_PARTS;
    case Silhouette::Walker:
        return WALKER_PARTS;
    case Silhouette::Runner:
        return RUNNER_PARTS;
    case Silhouette::Brute:
        return BRUTE_PARTS;
    case Silhouette::Crawler:
        return CRAWLER_PARTS;
    case Silhouette::Giant:
        return GIANT_PARTS;
    }
    // An empty span makes BuildFigure return a bare root without parts.
    return {};
}

GameObject& BuildFigure(Engine& engine, Silhouette silhouette, const Color& color, Transform* parent) {
    GameObject& root = engine.CreateObject(NameOf(silhouette), parent);
    for (const FigurePart& part : PartsOf(silhouette)) {
        const std::string_view name = part.name;
        GameObject& pivot = engine.CreateObject(part.name, &root.GetTransform());
        pivot.GetTransform().SetLocalPosition(part.pivot);
        // The turn belongs to the pivot, so the mesh's offset swings with it. An animator that
        // sets this rotation replaces the rest pose from the table.
        pivot.GetTransform().SetLocalRotation(math::Euler(part.eulerDegrees));
        // The scale sits on this child and not on the pivot, so it stretches neither the offset
        // nor anything else hung on the pivot.
        GameObject& mesh = engine.CreateObject("Mesh", &pivot.GetTransform());
        mesh.GetTransform().SetLocalPosition(part.offset);
        mesh.GetTransform().SetLocalScale(part.scale);
        // `bodyColored` is asked first: a head with it set would take the figure's colour instead
        // of SKIN.
        const Color own = part.bodyColored ? color : name == "Head" ? SKIN : DETAIL;
        // One shadow for the whole figure, so a table without a "Body" part would give a figure
        // that casts none.
        mesh.AddComponent<MeshRenderer>(part.mesh, own).SetCastShadow(name == "Body");
    }
    return root;
}

// The common values come first, so an effect that held another preset keeps nothing of it: sparks
// after a smoke trail stop looping. Duration, burst count, lifetime, speed, size and both colours
// have no common value, so each case must set them.
void ApplyPreset(ParticleEffect& e, EffectPreset preset) {
    e.looping = false;
    e.rate = 0.0f;
    e.gravity = 0.0f;
    e.drag = 0.0f;
    e.shapeRadius = 0.0f;
    e.spread = 180.0f;
    e.additive = true;
    switch (preset) {
    case EffectPreset::MuzzleFlash:
        e.duration = 0.05f;
        e.burstCount = 10;
        e.lifetime = {0.05f, 0.1f};
        e.speed = {2.0f, 5.0f};
        // The angle is measured from forward to the cone's edge, so 18 gives a cone 36 degrees
        // wide; the common 180 covers every direction.
        e.spread = 18.0f;
        e.size = {0.35f, 0.1f};
        e.colorStart = {1.0f, 0.95f, 0.6f, 1.0f};
        e.colorEnd = {1.0f, 0.5f, 0.1f, 0.0f};
        break;
    case EffectPreset::HitSparks:
        e.duration = 0.1f;
        e.burstCount = 14;
        e.lifetime = {0.15f, 0.3f};
        e.speed = {3.0f, 7.0f};
        e.drag = 3.0f;
        e.size = {0.16f, 0.04f};
        e.colorStart = {1.0f, 0.9f, 0.5f, 1.0f};
        e.colorEnd = {1.0f, 0.4f, 0.1f, 0.0f};
        break;
    case EffectPreset::Blood:
        e.duration = 0.1f;
        e.burstCount = 12;
        e.lifetime = {0.3f, 0.5f};
        e.speed = {1.5f, 4.0f};
        e.gravity = -12.0f;
        e.size = {0.2f, 0.12f};
        // Added light can only brighten what lies behind it, so dark red drops have to be blended
        // to look dark.
        e.additive = false;
        e.colorStart = {0.6f, 0.04f, 0.04f, 1.0f};
        e.colorEnd = {0.35f, 0.02f, 0.02f, 0.0f};
        break;
    case EffectPreset::Explosion:
        // Blended rather than added: over a light ground added fire burns out to white.
        e.duration = 0.3f;
        e.burstCount = 36;
        // The rate adds to the burst while the effect lasts: 40 * 0.3 = 12 particles on top of the
        // 36.
        e.rate = 40.0f;
        e.lifetime = {0.4f, 0.8f};
        e.speed = {1.5f, 4.5f};
        e.drag = 2.5f;
        // Positive gravity lifts the particles, where the blood's -12 pulls them down.
        e.gravity = 1.5f;
        e.shapeRadius = 0.4f;
        e.size = {0.8f, 1.5f};
        e.additive = false;
        e.colorStart = {1.0f, 0.92f, 0.5f, 1.0f};
        e.colorEnd = {0.95f, 0.3f, 0.08f, 0.0f};
        break;
    case EffectPreset::SmokeTrail:
        e.looping = true;
        e.duration = 1.0f;
        // The stream comes from the rate alone. At 40 a second and 0.6 to 1 second of life, some
        // 24 to 40 puffs are in the air. Code that emits `burstCount` by hand, as SendOff does,
        // would get none from this preset.
        e.burstCount = 0;
        e.rate = 40.0f;
        e.lifetime = {0.6f, 1.0f};
        e.speed = {0.1f, 0.4f};
        e.gravity = 0.8f;
        e.size = {0.25f, 0.7f};
        e.additive = false;
        e.colorStart = {0.32f, 0.32f, 0.35f, 0.75f};
        e.colorEnd = {0.6f, 0.6f, 0.62f, 0.0f};
        break;
    case EffectPreset::LandingDust:
        e.duration = 0.1f;
        e.burstCount = 24;
        e.lifetime = {0.5f, 0.9f};
        e.speed = {1.5f, 3.0f};
        e.drag = 2.0f;
        e.spread = 90.0f; // a half-sphere about forward: turn the effect so forward points up
        e.size = {0.5f, 1.1f};
        e.additive = false;
        e.colorStart = {0.72f, 0.66f, 0.55f, 0.55f};
        e.colorEnd = {0.8f, 0.76f, 0.68f, 0.0f};
        break;
    }
}

} // namespace look
