#pragma once
#include "platform/scene/Component.h"
#include "platform/tween/TweenManager.h"

#include <functional>

/// Fades the canvas group of its object in or out, linearly over a given time, and shows or hides
/// the object around the fade.
class ShowHideCanvasGroup : public wb::Component {
public:
    ShowHideCanvasGroup() { SetFrameSteps(0); }

    /// At the end of a fade, show the object (fade in) or hide it (fade out).
    bool activateDisactivateInOver = true;

    /// Shows the object and fades its group from 0 to 1 over `time` seconds; then calls `onOver`.
    void Show(float time, std::function<void()> onOver);
    void Show(float time) { Show(time, nullptr); }
    /// Fades the group from 1 to 0 over `time` seconds (the object stays shown meanwhile); then calls
    /// `onOver`. Without a canvas group it calls `onOver` at once and leaves the object as it is.
    void Hide(float time, std::function<void()> onOver);
    void Hide(float time) { Hide(time, nullptr); }

private:
    void Fade(bool hide, float time, std::function<void()> onOver);
    void Finish(bool hide, const std::function<void()>& onOver);

    wb::tween::TweenHandle fade;
};
