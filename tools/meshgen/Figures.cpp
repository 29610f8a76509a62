/*
 * Describes the hero, his guns, the zombies and the boss as lists of simple blobs, and returns
 * them as parts ready to be meshed. Each upright figure starts as a Build of colours and sizes,
 * from which the torso, head, arm and leg builders make one shape per bone. Dogs and guns have
 * their own builders. Blobs are applied in the order they are added, so carving and painting must
 * come after the forms they act on. Each part also carries a grid cell and a triangle limit, and a
 * figure's limits are shares of one budget.
 */
#include "meshgen/Figures.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace meshgen {

namespace {

using glm::vec3;
using glm::vec4;
using Kind = Blob::Kind;
using Mode = Blob::Mode;

constexpr vec4 DARK{0.08f, 0.06f, 0.06f, 1.0f};
constexpr vec4 EYE_WHITE{0.95f, 0.93f, 0.85f, 1.0f};
constexpr vec4 MOUTH{0.28f, 0.05f, 0.05f, 1.0f};

Blob Sphere(vec3 at, float r, vec4 color, float blend = 0.03f, Mode mode = Mode::Add) {
    Blob b;
    b.kind = Kind::Sphere;
    b.a = at;
    // Distance reads only x for a sphere, but Shape::Bounds takes the length of the whole vector,
    // so all three are filled.
    b.size = vec3(r);
    b.color = color;
    b.blend = blend;
    b.mode = mode;
    return b;
}

Blob Capsule(vec3 from, vec3 to, float r0, float r1, vec4 color, float blend = 0.03f) {
    Blob b;
    b.kind = Kind::Capsule;
    b.a = from;
    b.b = to;
    // The two end radii travel in x and y, and the distance blends between them along the capsule.
    b.size = vec3(r0, r1, 0.0f);
    b.color = color;
    b.blend = blend;
    return b;
}

Blob Ellipsoid(vec3 at, vec3 radii, vec4 color, float blend = 0.04f, Mode mode = Mode::Add) {
    Blob b;
    b.kind = Kind::Ellipsoid;
    b.a = at;
    b.size = radii;
    b.color = color;
    b.blend = blend;
    b.mode = mode;
    return b;
}

// Half sizes include the rounding, so `round` softens the edges without making the box larger. A
// positive pitch turns the box's +y side towards +z.
Blob Box(vec3 at, vec3 half, float round, vec4 color, float blend = 0.01f, float pitchDegrees = 0.0f,
         Mode mode = Mode::Add) {
    Blob b;
    b.kind = Kind::Box;
    b.a = at;
    b.size = half;
    b.round = round;
    b.turn = glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(pitchDegrees), vec3(1, 0, 0)));
    b.color = color;
    b.blend = blend;
    b.mode = mode;
    return b;
}

// Alpha is left alone, so a darker tone stays as opaque as its source.
vec4 Shade(const vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

/// What tells one upright figure from another. Sizes are those of the bones' old primitives, so
/// the figures keep their outline on the rig and on the colliders.
struct Build {
    // Skin, shirt and pants have no defaults and are given in this order by the braces in Figures;
    // a field put before them would shift every figure's colours.
    vec4 skin;
    vec4 shirt;
    vec4 pants;
    vec4 shoes = {0.16f, 0.13f, 0.11f, 1.0f};
    vec4 eyes = EYE_WHITE;
    vec4 pupils = DARK;
    float torsoWidth = 0.46f;
    float torsoDepth = 0.3f;
    // Full height of the skull: Head halves it to get the radius that its features scale with.
    float head = 0.32f;
    float arm = 0.13f;
    float legWidth = 0.17f;
    float legDepth = 0.17f;
    float belly = 0.0f;     ///< how far a gut sticks out in front
    float shoulders = 1.0f; ///< chest width against the hips
    bool sleeves = true;
    bool torn = false; ///< rips in the shirt show skin
    bool grin = false; ///< a wide mouth of teeth
    bool hair = false;
    vec4 hairColor = {0.25f, 0.17f, 0.1f, 1.0f};
    // Paints the pupils in the eye colour and a little wider, so `pupils` has no effect when this
    // is set.
    bool glowingEyes = false;
};

// The torso rises along +y from the hips near 0 to the neck, with +z as the front. Hips and chest
// overlap and have a wide blend, which draws the waist together instead of leaving a crease.
Shape Torso(const Build& b) {
    const float w = b.torsoWidth * 0.5f;
    const float d = b.torsoDepth * 0.5f;
    Shape s;
    s.Add(Ellipsoid({0, 0.08f, 0.02f}, {w * 0.88f, 0.17f, d * 0.92f}, b.pants, 0.05f))
        .Add(Ellipsoid({0, 0.35f, 0.02f}, {w * b.shoulders, 0.2f, d}, b.shirt, 0.1f));
    // Half of the belly moves the centre forward and half deepens the ellipsoid, so the front
    // advances by the full amount while the back stays where it was. For FatZombie, with a belly
    // of 0.12, the front reaches about 0.295 and the back stays near -0.135.
    if (b.belly > 0.0f)
        s.Add(Ellipsoid({0, 0.2f, 0.02f + b.belly * 0.5f}, {w * 0.85f, 0.2f, d * 0.6f + b.belly * 0.5f},
                        b.shirt, 0.08f));
    s.Add(Capsule({0, 0.5f, 0.02f}, {0, 0.62f, 0.03f}, 0.065f, 0.06f, b.skin, 0.04f));
    // The belt line, and a neckline of skin.
    s.Add(Box({0, 0.15f, 0.0f}, {w * 1.3f, 0.018f, d * 2.0f}, 0.0f, Shade(b.pants, 0.6f), 0.01f, 0.0f,
              Mode::Paint));
    // Painted after the neck and chest are in place: paint recolours the surface without moving
    // it, and a form added later would blend its own colour over it.
    s.Add(Sphere({0, 0.56f, 0.08f}, 0.09f, b.skin, 0.01f, Mode::Paint));
    // The patches are centred just off the chest's front and back, so only the part of each sphere
    // that meets the cloth shows as skin.
    if (b.torn) {
        s.Add(Sphere({w * 0.45f, 0.3f, d + 0.02f}, 0.055f, b.skin, 0.01f, Mode::Paint));
        s.Add(Sphere({-w * 0.3f, 0.42f, d + 0.01f}, 0.04f, Shade(b.skin, 0.9f), 0.01f, Mode::Paint));
        s.Add(Sphere({0.0f, 0.24f, -d - 0.02f}, 0.06f, b.skin, 0.01f, Mode::Paint));
    }
    return s;
}

Shape Head(const Build& b) {
    // Nearly every feature is a multiple of this radius, so a bigger head keeps its proportions;
    // the heights of the features are fixed.
    const float r = b.head * 0.5f;
    Shape s;
    s.Add(Ellipsoid({0, 0.17f, -0.01f}, {r * 0.92f, r, r * 0.95f}, b.skin, 0.02f))
        .Add(Ellipsoid({0, 0.08f, 0.03f}, {r * 0.72f, r * 0.55f, r * 0.78f}, b.skin, 0.05f))
        .Add(
            Ellipsoid({0, 0.13f, r * 0.92f}, {r * 0.13f, r * 0.17f, r * 0.14f}, Shade(b.skin, 0.92f), 0.02f));
    for (float side : {-1.0f, 1.0f})
        s.Add(Ellipsoid({side * r * 0.92f, 0.15f, 0.0f}, {r * 0.12f, r * 0.22f, r * 0.16f},
                        Shade(b.skin, 0.9f), 0.02f));
    // Eyes bulge a little so they catch the light from above; the pupils stare ahead.
    for (float side : {-1.0f, 1.0f}) {
        const vec3 eye{side * r * 0.38f, 0.2f, r * 0.78f};
        // The eyeball goes in before its pupil, or its own colour would cover the painted spot.
        s.Add(Sphere(eye, r * 0.2f, b.eyes, 0.008f));
        s.Add(Sphere(eye + vec3(0, 0, r * 0.17f), r * (b.glowingEyes ? 0.14f : 0.1f),
                     b.glowingEyes ? b.eyes : b.pupils, 0.005f, Mode::Paint));
        s.Add(Box(eye + vec3(0, r * 0.24f, r * 0.06f), {r * 0.24f, r * 0.04f, r * 0.1f}, 0.01f,
                  Shade(b.skin, 0.55f), 0.01f, side * 8.0f));
    }
    const vec3 mouth{0, 0.07f, r * 0.88f};
    // Carving also colours the hollow, which is how the inside of the mouth gets its dark red.
    s.Add(Ellipsoid(mouth, {r * (b.grin ? 0.5f : 0.32f), r * (b.grin ? 0.12f : 0.08f), r * 0.25f}, MOUTH,
                    0.01f, Mode::Carve));
    // Teeth are added after the carve, which would otherwise cut them away. Five of them, 0.16 r
    // apart, reach 0.37 r to each side and so fit inside the grin's half width of 0.5 r.
    if (b.grin)
        for (int t = -2; t <= 2; ++t)
            s.Add(Box(mouth + vec3(t * r * 0.16f, r * 0.07f, -r * 0.05f), {r * 0.05f, r * 0.05f, r * 0.08f},
                      0.003f, EYE_WHITE, 0.004f));
    if (b.hair)
        s.Add(Ellipsoid({0, 0.25f, -0.03f}, {r * 1.0f, r * 0.55f, r * 1.0f}, b.hairColor, 0.02f));
    return s;
}

/// `inward` is +1 for the left arm and -1 for the right: the thumb sits on the inner side.
Shape Arm(const Build& b, float inward) {
    // The bone's origin is at the shoulder and the arm hangs along -y. Upper arm and forearm share
    // the point at -0.27, so the elbow has no gap. Sleeves colour only the shoulder and upper arm;
    // the forearm and hand are skin on every build.
    const float r = b.arm * 0.5f;
    Shape s;
    s.Add(Sphere({0, -0.02f, 0}, r * 1.15f, b.sleeves ? b.shirt : b.skin, 0.03f))
        .Add(Capsule({0, -0.02f, 0}, {0, -0.27f, 0}, r * 1.05f, r * 0.95f, b.sleeves ? b.shirt : b.skin,
                     0.03f))
        .Add(Capsule({0, -0.27f, 0}, {0, -0.47f, 0.0f}, r * 0.92f, r * 0.8f, b.skin, 0.04f))
        // A mitten of a hand with a thumb.
        .Add(Ellipsoid({0, -0.55f, -0.005f}, {r * 0.95f, r * 1.15f, r * 0.6f}, b.skin, 0.04f))
        .Add(Ellipsoid({inward * r * 0.75f, -0.52f, 0.0f}, {r * 0.35f, r * 0.6f, r * 0.35f}, b.skin, 0.02f));
    return s;
}

Shape Leg(const Build& b) {
    const float rx = b.legWidth * 0.5f;
    const float rz = b.legDepth * 0.5f;
    Shape s;
    s.Add(Ellipsoid({0, -0.2f, 0}, {rx * 1.05f, 0.26f, rz * 1.05f}, b.pants, 0.06f))
        .Add(Ellipsoid({0, -0.58f, 0}, {rx * 0.85f, 0.26f, rz * 0.85f}, b.pants, 0.06f))
        .Add(Box({0, -0.85f, 0.05f}, {std::max(rx * 0.8f, 0.06f), 0.05f, rz * 0.8f + 0.06f}, 0.035f, b.shoes,
                 0.04f));
    return s;
}

/// `share` of a figure's `budget` of triangles, rounded down so the shares never add up past it.
std::size_t Share(std::size_t budget, float share) {
    // The cast cuts off the fraction: 0.25 of 1900 is 475, and a share of 475.9 would also give
    // 475.
    return static_cast<std::size_t>(static_cast<float>(budget) * share);
}

// Triangles a figure draws. Zombies come by the hundred, so they get what the old capsule figures
// had; the hero and the boss are one at a time and keep more.
constexpr std::size_t ZOMBIE_TRIANGLES = 1900;
constexpr std::size_t HERO_TRIANGLES = 3200; // and his gun
// Given to each gun in full, on top of the hero's budget, which his body parts already use up.
constexpr std::size_t GUN_TRIANGLES = 700;
constexpr std::size_t BOSS_TRIANGLES = 5000;

/// The face gets the biggest share: eyes, brows and mouth are what tell a kind at a glance.
void AddHumanoid(std::vector<Part>& out, const std::string& figure, const Build& b,
                 std::size_t budget = ZOMBIE_TRIANGLES) {
    const std::string at = "meshes/" + figure + "/";
    // The shares add up to the whole budget when the leg is counted twice: 0.22 + 0.32 + 2 x 0.13
    // + 2 x 0.1 = 1. Raising one means lowering another.
    out.push_back({at + "Torso", Torso(b), 0.048f, Share(budget, 0.22f)});
    // The head has the finest grid of the body, since eyes and teeth are much smaller than
    // anything on the torso.
    out.push_back({at + "Head", Head(b), 0.026f, Share(budget, 0.32f)});
    out.push_back({at + "ArmL", Arm(b, 1.0f), 0.034f, Share(budget, 0.13f)});
    out.push_back({at + "ArmR", Arm(b, -1.0f), 0.034f, Share(budget, 0.13f)});
    out.push_back({at + "Leg", Leg(b), 0.042f, Share(budget, 0.1f), 2});
}

/// The dog's bones: a body along z, a head forward, a tail and four legs.
void AddDog(std::vector<Part>& out, const std::string& figure, const vec4& coat, const vec4& muzzle) {
    // Dogs draw on the ordinary zombie budget. Their shares also come to 1 with four legs: 0.25 +
    // 0.35 + 0.04 + 4 x 0.09.
    const std::string at = "meshes/" + figure + "/";
    const vec4 belly = Shade(coat, 0.75f);
    Shape body;
    // Two overlapping ellipsoids make a deep chest in front and slimmer hindquarters. The belly is
    // only painted on, so it darkens the underside without changing the outline.
    body.Add(Ellipsoid({0, 0.02f, 0.14f}, {0.17f, 0.16f, 0.3f}, coat, 0.05f))
        .Add(Ellipsoid({0, -0.01f, -0.17f}, {0.14f, 0.13f, 0.26f}, coat, 0.1f))
        .Add(Ellipsoid({0, -0.1f, 0.0f}, {0.12f, 0.06f, 0.3f}, belly, 0.02f, Mode::Paint));
    // Ribs showing through the torn coat.
    for (int i = 0; i < 3; ++i)
        body.Add(Box({0.16f, 0.0f, 0.12f - i * 0.08f}, {0.03f, 0.09f, 0.012f}, 0.006f, Shade(coat, 1.35f),
                     0.008f));
    out.push_back({at + "Body", body, 0.04f, Share(ZOMBIE_TRIANGLES, 0.25f)});

    Shape head;
    head.Add(Ellipsoid({0, 0.04f, 0.0f}, {0.13f, 0.12f, 0.13f}, coat, 0.03f))
        .Add(Box({0, -0.01f, 0.15f}, {0.07f, 0.055f, 0.1f}, 0.045f, muzzle, 0.05f))
        .Add(Sphere({0, 0.02f, 0.255f}, 0.028f, DARK, 0.01f));
    for (float side : {-1.0f, 1.0f}) {
        head.Add(Sphere({side * 0.065f, 0.08f, 0.1f}, 0.026f, {0.95f, 0.8f, 0.2f, 1.0f}, 0.006f));
        head.Add(Sphere({side * 0.068f, 0.082f, 0.123f}, 0.012f, DARK, 0.004f, Mode::Paint));
    }
    // The mouth is cut before the fangs go in, so the fangs hang whole across the opening,
    // narrowing from 0.009 to 0.003 towards the tip.
    head.Add(Box({0, -0.055f, 0.19f}, {0.055f, 0.012f, 0.06f}, 0.008f, MOUTH, 0.01f, 0.0f, Mode::Carve));
    for (float side : {-1.0f, 1.0f})
        head.Add(Capsule({side * 0.035f, -0.04f, 0.235f}, {side * 0.035f, -0.075f, 0.235f}, 0.009f, 0.003f,
                         EYE_WHITE, 0.003f));
    out.push_back({at + "Head", head, 0.022f, Share(ZOMBIE_TRIANGLES, 0.35f)});

    Shape tail;
    // The root lies at the bone's origin, and the tail runs up and back from there.
    tail.Add(Capsule({0, 0.0f, 0.0f}, {0, 0.15f, -0.22f}, 0.035f, 0.015f, coat, 0.02f));
    out.push_back({at + "Tail", tail, 0.022f, Share(ZOMBIE_TRIANGLES, 0.04f)});

    Shape leg;
    leg.Add(Capsule({0, 0.02f, 0}, {0, -0.46f, 0}, 0.06f, 0.04f, coat, 0.03f))
        .Add(Ellipsoid({0, -0.5f, 0.03f}, {0.05f, 0.035f, 0.07f}, Shade(coat, 0.7f), 0.03f));
    // Drawn four times from a single mesh, so the shape has no left or right, front leg or hind
    // leg.
    out.push_back({at + "Leg", leg, 0.028f, Share(ZOMBIE_TRIANGLES, 0.09f), 4});
}

// Guns need a very fine grid: the pistol's muzzle has a radius of 0.014 and spans just two cells.
// The use count is 0 because only one gun is in hand at a time.
void AddGun(std::vector<Part>& out, const std::string& name, const Shape& shape) {
    out.push_back({"meshes/Hero/" + name, shape, 0.014f, GUN_TRIANGLES, 0});
}

constexpr vec4 STEEL{0.16f, 0.16f, 0.18f, 1.0f};
constexpr vec4 GUNMETAL{0.3f, 0.31f, 0.34f, 1.0f};
constexpr vec4 WOOD{0.5f, 0.3f, 0.15f, 1.0f};
constexpr vec4 OLIVE{0.26f, 0.3f, 0.2f, 1.0f};

// Guns point along -y from the hand, their grip and magazine hanging along -z.
void AddGuns(std::vector<Part>& out) {
    Shape pistol;
    pistol.Add(Box({0, -0.13f, 0.015f}, {0.028f, 0.13f, 0.035f}, 0.012f, STEEL))
        .Add(Box({0, -0.02f, -0.055f}, {0.025f, 0.035f, 0.06f}, 0.012f, WOOD, 0.01f, -12.0f))
        .Add(Capsule({0, -0.2f, 0.025f}, {0, -0.265f, 0.025f}, 0.014f, 0.014f, GUNMETAL, 0.005f));
    AddGun(out, "Pistol", pistol);

    Shape shotgun;
    // The tube under the barrel ends short of the muzzle, and the wooden stock is the one piece
    // well behind the hand, on the +y side.
    shotgun.Add(Capsule({0, 0.02f, 0.02f}, {0, -0.46f, 0.02f}, 0.024f, 0.024f, STEEL, 0.005f))
        .Add(Capsule({0, -0.05f, -0.015f}, {0, -0.4f, -0.015f}, 0.02f, 0.02f, GUNMETAL, 0.01f))
        .Add(Box({0, -0.27f, -0.02f}, {0.034f, 0.08f, 0.032f}, 0.015f, WOOD, 0.01f))
        .Add(Box({0, 0.0f, 0.0f}, {0.03f, 0.06f, 0.045f}, 0.012f, STEEL, 0.01f))
        .Add(Box({0, 0.14f, -0.03f}, {0.032f, 0.1f, 0.055f}, 0.02f, WOOD, 0.015f, 15.0f));
    AddGun(out, "Shotgun", shotgun);

    Shape uzi;
    uzi.Add(Box({0, -0.11f, 0.01f}, {0.036f, 0.13f, 0.045f}, 0.01f, STEEL))
        .Add(Box({0, -0.07f, -0.1f}, {0.022f, 0.03f, 0.08f}, 0.006f, GUNMETAL, 0.008f))
        .Add(Capsule({0, -0.22f, 0.02f}, {0, -0.28f, 0.02f}, 0.014f, 0.014f, GUNMETAL, 0.005f));
    AddGun(out, "Uzi", uzi);

    Shape automat;
    // The barrel begins at -0.36, inside the body that ends at -0.4, so the two merge without a
    // gap. The magazine is pitched to lean, unlike the uzi's straight one.
    automat.Add(Box({0, -0.2f, 0.01f}, {0.034f, 0.2f, 0.045f}, 0.012f, OLIVE))
        .Add(Capsule({0, -0.36f, 0.02f}, {0, -0.54f, 0.02f}, 0.016f, 0.014f, STEEL, 0.005f))
        .Add(Box({0, -0.17f, -0.1f}, {0.022f, 0.035f, 0.08f}, 0.008f, STEEL, 0.01f, -18.0f))
        .Add(Box({0, 0.06f, -0.02f}, {0.028f, 0.08f, 0.05f}, 0.015f, STEEL, 0.01f, 10.0f))
        .Add(Box({0, -0.12f, 0.065f}, {0.012f, 0.05f, 0.02f}, 0.006f, STEEL, 0.006f));
    AddGun(out, "Automat", automat);
}

vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

} // namespace

std::vector<Part> Figures() {
    std::vector<Part> out;
    const vec4 zombieSkin = Rgb(0.62f, 0.72f, 0.55f);

    // Only what differs from the defaults of Build is set here and for the figures below.
    Build hero{Rgb(0.94f, 0.76f, 0.6f), Rgb(0.2f, 0.4f, 0.78f), Rgb(0.22f, 0.24f, 0.3f)};
    hero.torsoDepth = 0.28f;
    hero.legWidth = hero.legDepth = 0.18f;
    hero.shoes = Rgb(0.12f, 0.1f, 0.09f);
    AddHumanoid(out, "Hero", hero, HERO_TRIANGLES);
    AddGuns(out);

    Build a{zombieSkin, Rgb(0.36f, 0.7f, 0.28f), Rgb(0.216f, 0.42f, 0.168f)};
    a.torn = true;
    a.eyes = Rgb(0.95f, 0.9f, 0.6f);
    a.pupils = Rgb(0.6f, 0.05f, 0.05f);
    AddHumanoid(out, "Zombie_A", a);

    Build b{Rgb(0.7f, 0.75f, 0.6f), Rgb(0.25f, 0.5f, 0.2f), Rgb(0.3f, 0.25f, 0.2f)};
    b.sleeves = false;
    b.grin = true;
    b.shoulders = 1.1f;
    AddHumanoid(out, "Zombie_B", b);

    Build c{zombieSkin, Rgb(0.55f, 0.78f, 0.3f), Rgb(0.25f, 0.3f, 0.5f)};
    // 1.2 times the default head of 0.32.
    c.head = 0.384f;
    c.shoulders = 0.9f;
    c.torn = true;
    AddHumanoid(out, "Zombie_C", c);

    Build fat{zombieSkin, Rgb(0.78f, 0.3f, 0.24f), Rgb(0.468f, 0.18f, 0.144f)};
    // Torso and leg widths are both 1.9 times their defaults (0.46 and 0.17). Leg depth keeps its
    // default, so the legs are wide ovals.
    fat.torsoWidth = 0.874f;
    fat.torsoDepth = 0.516f;
    fat.head = 0.288f;
    fat.arm = 0.1885f;
    fat.legWidth = 0.323f;
    fat.belly = 0.12f;
    fat.sleeves = false;
    fat.grin = true;
    AddHumanoid(out, "FatZombie", fat);

    // Copied once `fat` is complete, so the bare arms and the grin carry over. A change to `fat`
    // above reaches this figure too, unless the field is set again below.
    Build fatB = fat;
    fatB.skin = Rgb(0.75f, 0.7f, 0.55f);
    fatB.shirt = Rgb(0.6f, 0.2f, 0.16f);
    fatB.pants = Rgb(0.3f, 0.3f, 0.32f);
    fatB.torsoWidth = 1.012f;
    fatB.torsoDepth = 0.588f;
    fatB.head = 0.256f;
    fatB.arm = 0.208f;
    fatB.legWidth = 0.374f;
    fatB.belly = 0.16f;
    fatB.torn = true;
    AddHumanoid(out, "FatZombie_B", fatB);

    Build crawler{zombieSkin, Rgb(0.2f, 0.55f, 0.52f), Rgb(0.12f, 0.33f, 0.312f)};
    crawler.arm = 0.11f;
    crawler.shoulders = 0.85f;
    crawler.torn = true;
    crawler.grin = true;
    crawler.eyes = Rgb(1.0f, 0.85f, 0.3f);
    AddHumanoid(out, "CrawlingZombie_A", crawler);
    Build crawlerB = crawler;
    crawlerB.skin = Rgb(0.6f, 0.66f, 0.58f);
    crawlerB.shirt = Rgb(0.12f, 0.4f, 0.38f);
    crawlerB.pants = Rgb(0.35f, 0.3f, 0.25f);
    crawlerB.head = 0.368f;
    AddHumanoid(out, "CrawlingZombie_B", crawlerB);

    Build ghost{Rgb(0.95f, 0.97f, 1.0f), Rgb(0.9f, 0.94f, 0.98f), Rgb(0.54f, 0.564f, 0.588f)};
    ghost.eyes = Rgb(0.3f, 0.9f, 1.0f);
    ghost.glowingEyes = true;
    // Copies the colour as it is now; later changes to the pants do not follow, which is why the
    // second ghost sets both.
    ghost.shoes = ghost.pants;
    ghost.sleeves = false;
    AddHumanoid(out, "GhostZombie", ghost);
    Build ghostB = ghost;
    ghostB.skin = Rgb(0.85f, 0.92f, 1.0f);
    ghostB.shirt = Rgb(0.7f, 0.85f, 1.0f);
    ghostB.pants = ghostB.shoes = Rgb(0.42f, 0.51f, 0.6f);
    ghostB.head = 0.384f;
    ghostB.grin = true;
    AddHumanoid(out, "GhostZombie_B", ghostB);

    Build shooter{zombieSkin, Rgb(0.5f, 0.36f, 0.7f), Rgb(0.3f, 0.216f, 0.42f)};
    shooter.eyes = Rgb(1.0f, 0.5f, 0.2f);
    AddHumanoid(out, "ShootZombie", shooter);
    Build shooterB = shooter;
    shooterB.skin = Rgb(0.7f, 0.72f, 0.62f);
    shooterB.shirt = Rgb(0.38f, 0.25f, 0.55f);
    shooterB.pants = Rgb(0.2f, 0.2f, 0.2f);
    shooterB.torn = true;
    AddHumanoid(out, "ShootZombie_B", shooterB);

    Build boss{Rgb(0.4f, 0.13f, 0.09f), Rgb(0.15f, 0.12f, 0.13f), Rgb(0.09f, 0.07f, 0.08f)};
    // With shoulders of 1.15 the chest's half width becomes 0.46, twice that of a default figure.
    boss.torsoWidth = 0.8f;
    boss.torsoDepth = 0.48f;
    boss.shoulders = 1.15f;
    boss.head = 0.3f;
    boss.arm = 0.19f;
    boss.legWidth = 0.27f;
    boss.legDepth = 0.2f;
    boss.grin = true;
    boss.glowingEyes = true;
    boss.eyes = Rgb(1.0f, 0.85f, 0.25f);
    boss.torn = true;
    AddHumanoid(out, "Boss1", boss, BOSS_TRIANGLES);

    AddDog(out, "DogZombie_A", Rgb(0.82f, 0.62f, 0.2f), Rgb(0.7f, 0.5f, 0.2f));
    AddDog(out, "DogZombie_B", Rgb(0.55f, 0.38f, 0.15f), Rgb(0.45f, 0.3f, 0.12f));
    return out;
}

} // namespace meshgen
