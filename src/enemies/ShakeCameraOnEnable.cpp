/*
 * Looks up the scene's camera shake at each switch-on; without one, nothing happens.
 */
#include "enemies/ShakeCameraOnEnable.h"

#include "platform/scene/Engine.h"
#include "toolkit/scene/CameraShake.h"

void ShakeCameraOnEnable::OnEnabled() {
    if (CameraShake* shake = GetEngine().FindComponent<CameraShake>())
        shake->ShakeCamera();
}
