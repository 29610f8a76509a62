/*
 * Registers the physics components, looks each one up by its text name and checks that it can be
 * created and offers the listed fields. A created capsule then has its radius written through the
 * registry and read back through its own getter.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/serialize/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wb {
namespace {

// The fields are those that must exist; further fields on the type do not fail the test.
struct Registered {
    const char* type;
    std::vector<std::string> fields;
};

TEST(PhysicsTypes, AreRegisteredByNameWithTheirFields) {
    RegisterPhysicsTypes();
    const std::vector<Registered> expected = {
        {"Rigidbody",
         {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezeRotation", "crowd", "velocity",
          "angularVelocity"}},
        {"BoxCollider", {"center", "isTrigger", "size"}},
        {"SphereCollider", {"center", "isTrigger", "radius"}},
        {"CapsuleCollider", {"center", "isTrigger", "radius", "height"}},
    };
    for (const Registered& r : expected) {
        const TypeInfo* info = TypeRegistry::Global().Find(r.type);
        // Stops the test here, since the lines below read through info.
        ASSERT_NE(info, nullptr) << r.type;
        ASSERT_TRUE(info->create) << r.type;
        for (const std::string& field : r.fields)
            EXPECT_NE(info->Field(field), nullptr) << r.type << "." << field;
    }

    // A field written through the registry is the value the component uses.
    auto capsule = TypeRegistry::Global().Find("CapsuleCollider")->create();
    // The registry creates through a general pointer; the cast proves that the name produced a
    // real capsule.
    auto* typed = dynamic_cast<CapsuleCollider*>(capsule.get());
    ASSERT_NE(typed, nullptr);
    // The field's address is worked out from the pointer that self returns for this component, so
    // both must come from the same type's entry.
    const FieldInfo* radius = TypeRegistry::Global().Find("CapsuleCollider")->Field("radius");
    *static_cast<float*>(radius->address(TypeRegistry::Global().Find("CapsuleCollider")->self(*capsule))) =
        0.25f;
    EXPECT_FLOAT_EQ(typed->Radius(), 0.25f);
}

} // namespace
} // namespace wb
