/*
 * Slides and fades a popup in when it is enabled and out when its close button is pressed.
 * AnimateOpen and AnimateClose each build one sequence over _animationDuration and hand it to
 * Play, which keeps a single animation at a time. Input is off while either runs, and the base
 * class closes the popup only from the callback at the end of the closing sequence. Missing parts
 * are skipped.
 */
#include "ui/AnimatedPopup.h"

#include "platform/app/FrameServices.h"
#include "toolkit/effects/CanvasGroupFade.h"

namespace {

using wb::tween::Ease;
using wb::tween::Sequence;
using wb::tween::Tween;
using wb::tween::TweenSettings;

/// The popups' back curves bend with overshoot 1.0, a softer swing than the common 1.70158.
constexpr float POPUP_OVERSHOOT = 1.0f;

// The tween holds a handle rather than the reference, so both lambdas can test whether the body
// still exists. Only y is written; x is read afresh, so other changes to it are kept.
Tween BodyY(wb::RectTransform& body, float to, TweenSettings settings) {
    const wb::Handle<wb::RectTransform> b(&body);
    return Tween::To([b] { return b ? b->AnchoredPosition().y : 0.0f; },
                     [b](float y) {
                         if (b)
                             b->SetAnchoredPosition({b->AnchoredPosition().x, y});
                     },
                     to, std::move(settings));
}

} // namespace

void AnimatedPopup::OnEnabled() {
    OnBecameActive();
}

void AnimatedPopup::OnDestroyed() {
    OnPopupDestroyed();
}

void AnimatedPopup::OnBecameActive() {
    AnimateOpen();
}

void AnimatedPopup::OnPopupDestroyed() {
    // Raised on destruction and not on the button press, so listeners hear of it however the popup
    // came to be destroyed.
    OnCloseMe.Invoke();
}

void AnimatedPopup::OnPressedClosePopup() {
    // The base call waits for the animation's end; made at once, it would close the popup before
    // the slide could be seen.
    AnimateClose([this] { BasePopup::OnPressedClosePopup(); });
}

void AnimatedPopup::SetInteractable(bool on) {
    if (_popupGroup)
        _popupGroup->interactable = on;
}

void AnimatedPopup::AnimateOpen() {
    const float d = _animationDuration;
    // The start state is set directly, before the tweens play, so a popup enabled again does not
    // begin from where its last animation left it.
    if (_body)
        _body->SetAnchoredPosition({_body->AnchoredPosition().x, _bottomBodyY});
    if (_bodyGroup)
        _bodyGroup->alpha = 0.0f;
    if (_backgroundGroup)
        _backgroundGroup->alpha = 0.0f;
    SetInteractable(false);

    // With a duration of 0.4, the background fades in from 0 to 0.2, the body's group from 0.08 to
    // 0.28, and the slide takes the whole 0.4.
    Sequence sequence;
    if (_backgroundGroup)
        sequence.Insert(
            0.0f, effects::FadeAlpha(*_backgroundGroup, 1.0f, {.duration = 0.5f * d, .ease = Ease::OutSine}));
    if (_bodyGroup)
        sequence.Insert(0.0f,
                        effects::FadeAlpha(*_bodyGroup, 1.0f,
                                           {.duration = 0.5f * d, .delay = 0.2f * d, .ease = Ease::OutSine}));
    if (_body)
        sequence.Insert(
            0.0f, BodyY(*_body, 0.0f, {.duration = d, .ease = Ease::OutBack, .overshoot = POPUP_OVERSHOOT}));
    // The sequence ends at d even when some parts are missing.
    sequence.InsertCallback(d, [this] { SetInteractable(true); });
    Play(std::move(sequence));
}

void AnimatedPopup::AnimateClose(std::function<void()> completion) {
    const float d = _animationDuration;
    SetInteractable(false);

    // The fades end together with the slide: for 0.4, the background runs from 0.2 to 0.4 and the
    // body's group from 0.08 to 0.4.
    Sequence sequence;
    if (_body)
        sequence.Insert(0.0f, BodyY(*_body, _bottomBodyY,
                                    {.duration = d, .ease = Ease::InBack, .overshoot = POPUP_OVERSHOOT}));
    if (_backgroundGroup)
        sequence.Insert(0.0f,
                        effects::FadeAlpha(*_backgroundGroup, 0.0f,
                                           {.duration = 0.5f * d, .delay = 0.5f * d, .ease = Ease::InSine}));
    if (_bodyGroup)
        sequence.Insert(0.0f,
                        effects::FadeAlpha(*_bodyGroup, 0.0f,
                                           {.duration = 0.8f * d, .delay = 0.2f * d, .ease = Ease::InSine}));
    // Placed at the full duration, so the completion still waits that long when parts are missing;
    // an empty function is allowed.
    sequence.InsertCallback(d, [completion = std::move(completion)] {
        if (completion)
            completion();
    });
    Play(std::move(sequence));
}

void AnimatedPopup::Play(wb::tween::Sequence sequence) {
    auto& tweens = GetEngine().Module<wb::TweenModule>().Tweens();
    // Closing during the opening would otherwise leave two sequences writing the same position and
    // alphas.
    tweens.Kill(animation);
    animation = tweens.Play(std::move(sequence), Watch());
}
