#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Liveness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wb {

class GameObject;

enum class Space { Self, World };

/// Hears, as they are made, the changes of the transforms it listens to: physics follows the bodies
/// moved by code this way instead of asking every body's transform at each step.
class TransformListener {
public:
    virtual void OnTransformChanged(std::uint32_t key) = 0;

protected:
    ~TransformListener() = default;
};

/// Position, rotation and scale of a game object relative to its parent. Part of its object,
/// so it lives exactly as long as the object.
/// What reading and setting a pose touch comes first, on one cache line where its object starts it on
/// one: a horde's transforms are visited several times a frame and rarely stay in the cache between.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& Owner() const { return *owner; }
    /// A transform lives as long as its object.
    [[nodiscard]] LifeWatch Watch() const;
    [[nodiscard]] Transform* Parent() const { return parent; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] Transform* Find(const std::string& path) const;
    /// Reparents; keeps the world pose when `keepWorld`, otherwise the local one.
    void SetParent(Transform* newParent, bool keepWorld = true);
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition; }
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation; }
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    /// Local rotation as Euler degrees in the engine's convention.
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 Position() const;
    [[nodiscard]] glm::quat Rotation() const;
    /// Product of the scales up the hierarchy (ignores rotation between them).
    [[nodiscard]] glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& p);
    /// As `SetPosition`, but the listener is not told: for the listener itself putting back where it
    /// moved the transform, which then need not look up its key on the transform's second line.
    void SetPositionUntold(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Right() const;
    [[nodiscard]] glm::vec3 Up() const;

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    /// Turns so that forward points at `target`, keeping up as close to `up` as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

    /// Grows on every change of this transform's local pose; physics uses it to notice moves made by code.
    [[nodiscard]] std::uint32_t Version() const { return version; }

    /// Kinds of change a listener may ask to hear of.
    enum Change : std::uint8_t { PLACED = 1, TURNED = 2 }; ///< placed: position, scale or parent
    /// From now on tells `listener`, with `key`, of every change of the `changes` kinds to this
    /// transform's own pose or parent (not its parents' poses). One listener at a time: this replaces
    /// any other.
    void Listen(TransformListener& listener, std::uint32_t key, std::uint8_t changes);
    void StopListening();

private:
    friend class Engine;
    void Detach();
    void Changed(Change change);

    // The line each pose read or write touches.
    Transform* parent = nullptr;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    std::uint32_t version = 0;
    std::uint8_t listenedChanges = 0;
    GameObject* owner;

    std::vector<Transform*> children;
    TransformListener* listener = nullptr;
    std::uint32_t listenerKey = 0;
};

} // namespace wb
