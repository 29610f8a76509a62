/*
 * Moves the camera rig along with its target by a fixed offset.
 */
#include "battle/systems/CameraFollowSystem.h"

#include "platform/scene/Transform.h"

void CameraFollowSystem::Run() {
    if (filter->IsEmpty())
        return;
    CameraComponent& camera = filter->Get<CameraComponent>(0);
    wb::Transform* target = camera.Target.Get();
    wb::Transform* rig = camera.Transform.Get();
    if (!target || !rig)
        return;
    if (!firstCalc) {
        // Target x 5 and rig x 2 give 3; subtracting 3 later leaves the rig unmoved on this first
        // run.
        camera.StartDelta = target->Position() - rig->Position();
        firstCalc = true;
    }
    rig->SetPosition(target->Position() - camera.StartDelta);
}
