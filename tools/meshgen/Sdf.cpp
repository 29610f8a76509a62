/*
 * Measures how far a point lies from a figure's blobs, negative inside, and what colour it has
 * there. A shape folds its blobs together in the order they were added, so each one acts on the
 * result so far.
 */
#include "meshgen/Sdf.h"

#include <algorithm>
#include <cmath>

namespace meshgen {

float Blob::Distance(const glm::vec3& p) const {
    switch (kind) {
    case Kind::Sphere:
        return glm::length(p - a) - size.x;
    case Kind::Capsule: {
        const glm::vec3 ab = b - a;
        // The floor under the divisor lets a capsule of zero length act as a sphere.
        const float h = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
        return glm::length(p - a - ab * h) - glm::mix(size.x, size.y, h);
    }
    case Kind::Box: {
        const glm::vec3 q = glm::abs(glm::transpose(turn) * (p - a)) - (size - round);
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - round;
    }
    case Kind::Ellipsoid: {
        // Scaled sphere distance: exact on the axes, close enough between them for smooth joins.
        const glm::vec3 q = glm::transpose(turn) * (p - a);
        const float k = glm::length(q / size);
        return (k - 1.0f) * std::min({size.x, size.y, size.z});
    }
    }
    return 1.0f;
}

Shape& Shape::Add(const Blob& blob) {
    blobs.push_back(blob);
    return *this;
}

Sample Shape::At(const glm::vec3& p) const {
    Sample s{1e9f, glm::vec4(1.0f)};
    for (const Blob& blob : blobs) {
        const float d = blob.Distance(p);
        const float k = std::max(blob.blend, 1e-5f);
        switch (blob.mode) {
        case Blob::Mode::Add: {
            // Within the blend width both forms melt together: at equal distances h is 0.5 and the
            // surface swells by a quarter of k.
            const float h = std::clamp(0.5f + 0.5f * (s.distance - d) / k, 0.0f, 1.0f);
            s.distance = glm::mix(s.distance, d, h) - k * h * (1.0f - h);
            s.color = glm::mix(s.color, blob.color, h);
            break;
        }
        case Blob::Mode::Carve: {
            // Carving keeps what lies outside the blob, hence the negated distance.
            const float h = std::clamp(0.5f - 0.5f * (s.distance + d) / k, 0.0f, 1.0f);
            s.distance = glm::mix(s.distance, -d, h) + k * h * (1.0f - h);
            s.color = glm::mix(s.color, blob.color, h);
            break;
        }
        case Blob::Mode::Paint:
            s.color = glm::mix(s.color, blob.color, std::clamp(0.5f - d / k, 0.0f, 1.0f));
            break;
        }
    }
    return s;
}

void Shape::Bounds(glm::vec3& lo, glm::vec3& hi) const {
    lo = glm::vec3(1e9f);
    hi = glm::vec3(-1e9f);
    for (const Blob& blob : blobs) {
        // Carving and painting cannot extend the solid, so they do not widen the box.
        if (blob.mode != Blob::Mode::Add)
            continue;
        const glm::vec3 end = blob.kind == Blob::Kind::Capsule ? blob.b : blob.a;
        // The length of the half sizes reaches a box's corner whichever way it is turned.
        const float reach = glm::length(blob.size) + blob.blend;
        lo = glm::min(lo, glm::min(blob.a, end) - reach);
        hi = glm::max(hi, glm::max(blob.a, end) + reach);
    }
}

} // namespace meshgen
