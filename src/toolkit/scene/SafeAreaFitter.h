#pragma once
#include "platform/scene/Component.h"

/// When created, anchors its element to the screen's safe area (SafeArea), so what it holds stays
/// clear of notches and system bars. Give it a stretched element right under the canvas.
class SafeAreaFitter : public wb::Component {
public:
    SafeAreaFitter() { SetFrameSteps(0); }

protected:
    void OnCreated() override;
};
