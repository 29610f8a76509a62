#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The engine's convention: y is up, the ground is the x-z plane, and rotation 0 faces +z.
// Euler angles are degrees, applied about z, then x, then y (yaw last), so a yaw of 90 faces +x.
namespace wb::math {

inline constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};

/// Rotation from Euler angles in degrees (pitch about x, yaw about y, roll about z).
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Euler angles in degrees, each in [0, 360), that give back `q`.
glm::vec3 ToEuler(const glm::quat& q);
/// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = UP);
/// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
/// Turns the direction `current` toward the direction `target` by at most `maxRadians`, keeping its
/// length. Opposite directions turn about a horizontal axis (about x when both are vertical).
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians);
/// Angle between two rotations in degrees.
float Angle(const glm::quat& a, const glm::quat& b);
/// Ground bearing in degrees from +x toward +z of the step from `from` to `to` (atan2 of dz, dx).
float Bearing(const glm::vec3& from, const glm::vec3& to);
/// Yaw rotation of a model that faces the ground bearing `bearingDegrees` (yaw = 90 - bearing).
glm::quat YawForBearing(float bearingDegrees);
/// Moves `current` toward `target` by at most `maxDelta`.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
/// Signed shortest difference `to - from` in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

} // namespace wb::math
