#pragma once

namespace wb {

/// Registers Rigidbody, BoxCollider, SphereCollider and CapsuleCollider with their fields for scene and
/// template files. Calling it again is harmless.
void RegisterPhysicsTypes();

} // namespace wb
