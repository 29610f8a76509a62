#pragma once
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/BasePopup.h"

#include <functional>

/// A window that slides up and fades in whenever its object becomes active, and slides down and
/// fades out before it closes. It takes pointers only between the two animations.
class AnimatedPopup : public BasePopup {
public:
    /// Closes after the closing animation: OnClose is raised and the object destroyed at its end.
    void OnPressedClosePopup() override;

    /// The moving body of the window.
    wb::Handle<wb::RectTransform> _body;
    /// Fades the body.
    wb::Handle<wb::CanvasGroup> _bodyGroup;
    /// Fades the dimming background.
    wb::Handle<wb::CanvasGroup> _backgroundGroup;
    /// Switches the whole popup's interactable flag.
    wb::Handle<wb::CanvasGroup> _popupGroup;
    /// Anchored y of the body while hidden.
    float _bottomBodyY = -2800.0f;
    /// Length of each animation (s).
    float _animationDuration = 0.6f;
    /// Raised when the popup's object is destroyed.
    wb::Event<> OnCloseMe;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;
    /// Runs whenever the object becomes active; starts the opening animation.
    virtual void OnBecameActive();
    /// Runs when the object is destroyed; raises OnCloseMe.
    virtual void OnPopupDestroyed();

private:
    void AnimateOpen();
    void AnimateClose(std::function<void()> completion);
    void SetInteractable(bool on);
    /// Plays `sequence` in place of the animation still running.
    void Play(wb::tween::Sequence sequence);

    wb::tween::TweenHandle animation;
};
