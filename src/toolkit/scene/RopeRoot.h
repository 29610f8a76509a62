#pragma once
#include "platform/scene/Component.h"

#include <vector>

/// Turns the chain of objects under it into a rope: each link gets a body, a sphere and a spring to
/// the link above it, all kept under one shared "RopeRigidbodyContainer" object, and every frame the
/// visible chain takes the places and turns of its bodies.
class RopeRoot : public wb::Component {
public:
    static constexpr const char* CONTAINER_NAME = "RopeRigidbodyContainer";

    RopeRoot() { SetFrameSteps(FRAME_UPDATE); }

    float RigidbodyMass = 1.0f;
    float ColliderRadius = 0.1f;
    float JointSpring = 0.1f;
    float JointDamper = 5.0f;
    /// Added to each link's turn (Euler degrees) and place.
    glm::vec3 RotationOffset{0.0f};
    glm::vec3 PositionOffset{0.0f};
    /// The links' bodies, and the visible links that follow them, index by index.
    std::vector<wb::Handle<wb::Transform>> CopySource;
    std::vector<wb::Handle<wb::Transform>> CopyDestination;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void AddChildren(wb::Transform& parent, wb::Transform& container);
};
