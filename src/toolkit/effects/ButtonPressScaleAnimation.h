#pragma once
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenManager.h"

/// Squeezes the button on its object a little when it is clicked, and lets it spring back.
class ButtonPressScaleAnimation : public wb::Component {
public:
    ButtonPressScaleAnimation() { SetFrameSteps(0); }

    /// Tween back to full size 0.25 s after a click.
    bool returnToBackSize = true;
    /// Full size whenever the object is shown (a press cut short by hiding leaves no squeezed button).
    bool returnToBackSizeIfEnabled = true;

    /// Squeezes to 0.95 over 0.2 s.
    void PressAni();
    /// Delayed call after a press: back to full size over 0.2 s.
    void UnpressAni();
    static constexpr const char* UNPRESS_ANI = "UnpressAni";

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void ScaleTo(float scale);

    wb::Event<>::Id listener = 0;
    wb::tween::TweenHandle tween;
};
