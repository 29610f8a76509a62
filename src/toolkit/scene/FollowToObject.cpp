/*
 * Stores the offset once and subtracts it from the target's position each frame: a target at x 5
 * and an object at x 2 store 3, so a target at 9 puts the object at 6.
 */
#include "toolkit/scene/FollowToObject.h"

void FollowToObject::Start() {
    if (const wb::Transform* target = trTarget.Get())
        startDetla = target->Position() - GetTransform().Position();
}

void FollowToObject::Update() {
    const wb::Transform* target = trTarget.Get();
    if (!target)
        return;
    const glm::vec3 t = target->Position();
    wb::Transform& own = GetTransform();
    own.SetPosition({t.x - startDetla.x, own.Position().y, t.z - startDetla.z});
}
