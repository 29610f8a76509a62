/*
 * Builds one physics link for each object below the rope at creation, walking the tree depth
 * first. The two handle lists pair each link with its visible object. Physics moves the links,
 * Update copies their placement to the visible objects, and the joints hang from those visible
 * objects, so motion passes down the chain through them.
 */
#include "toolkit/scene/RopeRoot.h"

#include "platform/scene/Engine.h"

#include "platform/core/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "toolkit/scene/DistanceJoint3D.h"

#include <glm/gtc/quaternion.hpp>

namespace {

/// The engine's one container of rope bodies, made by the first rope.
wb::Transform& Container(wb::Engine& engine) {
    // A container from an earlier rope is reused unless it is being destroyed.
    for (wb::GameObject* root : engine.Roots())
        if (root->IsAlive() && root->Name() == RopeRoot::CONTAINER_NAME)
            return root->GetTransform();
    return engine.CreateObject(RopeRoot::CONTAINER_NAME).GetTransform();
}

} // namespace

void RopeRoot::OnCreated() {
    CopySource.clear();
    CopyDestination.clear();
    AddChildren(GetTransform(), Container(GetEngine()));
}

void RopeRoot::AddChildren(wb::Transform& parent, wb::Transform& container) {
    const std::vector<wb::Transform*> children = parent.Children();
    for (wb::Transform* child : children) {
        // Links lie flat under the container rather than under each other, so moving one does not
        // carry the next along.
        wb::GameObject& link = GetEngine().CreateObject(child->Owner().Name(), &container);
        link.GetTransform().SetPosition(child->Position());
        link.GetTransform().SetRotation(child->Rotation());
        auto& body = link.AddComponent<wb::Rigidbody>();
        body.SetUseGravity(true);
        body.SetKinematic(false);
        body.SetFreezeRotation(true);
        body.SetMass(RigidbodyMass);
        auto& sphere = link.AddComponent<wb::SphereCollider>();
        sphere.SetCenter(glm::vec3(0.0f));
        sphere.SetRadius(ColliderRadius);
        auto& joint = link.AddComponent<DistanceJoint3D>();
        // The first links hang from the rope's own object, which Update does not move, so it
        // serves as the fixed end.
        joint.ConnectedRigidbody = &parent;
        joint.Spring = JointSpring;
        joint.Damper = JointDamper;
        // The length is measured here from the visible chain; measuring at start would overwrite
        // it.
        joint.DetermineDistanceOnStart = false;
        joint.Distance = glm::distance(parent.Position(), child->Position());
        // Both lists grow together, which keeps their indices matched, and a parent is added
        // before its children.
        CopySource.emplace_back(&link.GetTransform());
        CopyDestination.emplace_back(child);
        AddChildren(*child, container);
    }
}

void RopeRoot::Update() {
    const glm::quat turn = wb::math::Euler(RotationOffset);
    // Parents come first in the lists. Placing a parent also moves its children, and their own
    // later entries then put them right.
    for (std::size_t i = 0; i < CopySource.size() && i < CopyDestination.size(); ++i) {
        const wb::Transform* source = CopySource[i].Get();
        wb::Transform* destination = CopyDestination[i].Get();
        // Either side may have been destroyed; its pair is skipped and the others keep their
        // indices.
        if (!source || !destination)
            continue;
        destination->SetPosition(source->Position() + PositionOffset);
        // Multiplying on the right turns about the link's own axes, while the position offset is
        // along world axes.
        destination->SetRotation(source->Rotation() * turn);
    }
}
