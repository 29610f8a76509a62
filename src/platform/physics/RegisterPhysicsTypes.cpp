/*
 * Describes the physics components to the global type registry, pairing each field's name with a
 * pointer to the private member, which the classes allow by naming this function a friend.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Global();
    // The pointers reach the fields directly and not through the setters, so a write through one
    // does not by itself update a running simulation. A mass of 0 still meets `NotNegative`;
    // `Mass()` raises it to 0.0001 when read.
    registry.Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .NotNegative()
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("crowd", &Rigidbody::crowd)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity);
    // Not creatable by itself; the shapes take its fields.
    registry.Component<Collider>("Collider")
        .Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger);
    registry.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    registry.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius);
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

} // namespace wb
