#pragma once
#include "platform/scene/Component.h"

/// At start, scales its object by `multiplyScale` on a screen narrower than `lessAspectRatio`
/// (width / height) and by `multiplyScaleGreater` on one wider than `greaterAspectRatio`; a factor
/// of 0 does nothing.
class AspectRatioScaler : public wb::Component {
public:
    AspectRatioScaler() { SetFrameSteps(0); }

    float lessAspectRatio = 0.0f;
    float multiplyScale = 0.0f;
    float greaterAspectRatio = 0.0f;
    float multiplyScaleGreater = 0.0f;

protected:
    void Start() override;
};
