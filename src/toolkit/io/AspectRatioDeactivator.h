#pragma once
#include "platform/scene/Component.h"

/// Hides its object at start on a screen of the wrong shape: with `disableIfIPad`, on a 4:3 screen;
/// without it, on any other.
class AspectRatioDeactivator : public wb::Component {
public:
    AspectRatioDeactivator() { SetFrameSteps(0); }

    bool disableIfIPad = false;

protected:
    void Start() override;
};
