/*
 * Copies the target's position and turn straight onto its own transform, without easing, and stays
 * put while there is no target.
 */
#include "toolkit/scene/CameraFollowSimple.h"

void CameraFollowSimple::FixedUpdate() {
    const wb::Transform* target = trTarget.Get();
    if (!target)
        return;
    wb::Transform& own = GetTransform();
    const glm::vec3 t = target->Position();
    const glm::vec3 p = own.Position();
    own.SetPosition({followX ? t.x : p.x, followY ? t.y : p.y, p.z});
    if (followRotation) {
        // Its own x and y angles are written back unchanged.
        const glm::vec3 e = own.EulerAngles();
        own.SetEulerAngles({e.x, e.y, target->EulerAngles().z});
    }
}
