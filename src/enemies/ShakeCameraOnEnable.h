#pragma once
#include "platform/scene/Component.h"

/// Shakes the scene's camera (its `CameraShake`) each time its object is switched on: the thud of a
/// boss landing, on the landing dust.
class ShakeCameraOnEnable final : public wb::Component {
protected:
    void OnEnabled() override;
};
