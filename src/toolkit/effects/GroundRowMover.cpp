#include "toolkit/effects/GroundRowMover.h"

#include "platform/core/Clock.h"

namespace {

/// Whether a row moving at `speed` has passed `limit`: by its local coordinate in the direction of
/// motion, or by its world coordinate falling below.
bool Passed(bool local, float speed, float localValue, float worldValue, float limit) {
    if (!local)
        return worldValue < limit;
    return (speed > 0.0f && localValue > limit) || (speed < 0.0f && localValue < limit);
}

} // namespace

void GroundRowMover::Update() {
    wb::Transform& t = GetTransform();
    const float dt = Clock().deltaTime;
    t.Translate({offsetSpeed.x * dt, offsetSpeed.y * dt, 0.0f}, wb::Space::Self);
    if (forY && Passed(offsetForLocalPos, offsetSpeed.y, t.LocalPosition().y, t.Position().y, afterPosY))
        t.Translate({0.0f, translateForY, 0.0f}, wb::Space::Self);
    if (forX && Passed(offsetForLocalPos, offsetSpeed.x, t.LocalPosition().x, t.Position().x, afterPosX))
        t.Translate({translateForX, 0.0f, 0.0f}, wb::Space::Self);
}
