/*
 * Converts between Euler degrees, quaternions and directions, and steps values toward a target by
 * a limited amount. The functions keep no state but depend on each other's conventions: ToEuler
 * undoes the exact multiplication order of Euler, and the quaternion RotateTowards scales its step
 * by Angle.
 */
#include "platform/core/MathUtil.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace wb::math {

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, RIGHT);
    const glm::quat qy = glm::angleAxis(r.y, UP);
    const glm::quat qz = glm::angleAxis(r.z, FORWARD);
    // The rightmost factor acts first, so roll is applied, then pitch, then yaw; another order
    // would no longer match ToEuler.
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    // Rounding noise just below zero, such as -0.00001, would otherwise come out as nearly 360, or
    // exactly 360 after float rounding.
    if (d >= 360.0f - 1e-4f)
        d = 0.0f;
    return d;
}
} // namespace

glm::vec3 ToEuler(const glm::quat& qIn) {
    // Decomposes R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm matrices are column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin gives -90 to 90 degrees, so a pitch of 120 comes back as 60 with yaw and roll both 180,
    // which is the same rotation.
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        // The third column is (sin y cos x, -sin x, cos y cos x), so the common factor cos x drops
        // out of the ratio. Near a pitch of 90 degrees that factor vanishes, hence the other
        // branch.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    const float len = glm::length(forwardIn);
    if (len < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forwardIn / len;
    glm::vec3 r = glm::cross(upIn, f);
    // An up vector that is zero or parallel to f gives no right axis, so another one is used: UP,
    // or FORWARD when f itself is nearly vertical.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.99f ? UP : FORWARD, f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // atan2 keeps precision for tiny angles, where acos of a dot product near 1 does not.
    const glm::quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    const float v = glm::length(glm::vec3(d.x, d.y, d.z));
    // q and -q are the same rotation; abs picks the shorter turn, so the result is at most 180 and
    // a turn of 270 measures 90.
    return glm::degrees(2.0f * std::atan2(v, std::abs(d.w)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 1e-4f)
        return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The early return above keeps the divisor
    // from being zero.
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float length = glm::length(current);
    if (length < 1e-6f || glm::length(target) < 1e-6f)
        return current;
    const glm::vec3 from = current / length;
    const glm::vec3 to = glm::normalize(target);
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians)
        return to * length;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        // Opposite: any axis square to `from` will do; take a horizontal one.
        axis = glm::cross(from, UP);
        if (glm::length(axis) < 1e-6f)
            axis = RIGHT;
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

float Bearing(const glm::vec3& from, const glm::vec3& to) {
    // Height is ignored: a step along +x gives 0 and one along +z gives 90.
    return glm::degrees(std::atan2(to.z - from.z, to.x - from.x));
}

glm::quat YawForBearing(float bearingDegrees) {
    return Euler(0.0f, 90.0f - bearingDegrees, 0.0f);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    // Returning the target itself prevents overshoot, and also a division by zero when both points
    // coincide.
    if (dist <= maxDelta || dist < 1e-9f)
        return target;
    return current + d / dist * maxDelta;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the raw difference is -340, which becomes 20 below.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}

} // namespace wb::math
