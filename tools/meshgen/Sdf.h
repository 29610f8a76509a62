#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace meshgen {

/// A rounded solid and how it joins the shape built so far.
struct Blob {
    enum class Kind { Sphere, Capsule, Box, Ellipsoid };
    enum class Mode {
        Add,   ///< melts into the shape over `blend` metres
        Carve, ///< cuts a soft hollow (mouths, eye sockets)
        Paint, ///< colours the surface it covers, shape untouched (eyes, shirts, stripes)
    };
    Kind kind = Kind::Sphere;
    Mode mode = Mode::Add;
    glm::vec3 a{0.0f}; ///< centre, or the capsule's first end
    glm::vec3 b{0.0f}; ///< the capsule's second end
    glm::vec3 size{
        0.1f}; ///< sphere and capsule radius in x (capsule: x at a, y at b); box half-size; ellipsoid radii
    float round = 0.0f;   ///< box corner radius
    glm::mat3 turn{1.0f}; ///< box and ellipsoid orientation (their axes in the part's frame)
    glm::vec4 color{1.0f};
    float blend = 0.03f;

    [[nodiscard]] float Distance(const glm::vec3& p) const;
};

struct Sample {
    float distance;
    glm::vec4 color;
};

/// Blobs joined in order: each one melts into, cuts or paints what the earlier ones made.
class Shape {
public:
    Shape& Add(const Blob& blob);
    [[nodiscard]] Sample At(const glm::vec3& p) const;
    /// Box around every added blob, widened by their blends.
    void Bounds(glm::vec3& lo, glm::vec3& hi) const;

private:
    std::vector<Blob> blobs;
};

} // namespace meshgen
