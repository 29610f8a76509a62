/*
 * Listens to the clicks of the button on its own object and answers each with a scale tween down,
 * then a delayed one back up. Both go through one function that holds the current tween, so at
 * most one started here runs at a time.
 */
#include "toolkit/effects/ButtonPressScaleAnimation.h"

#include "platform/app/FrameServices.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Button.h"
#include "toolkit/effects/ScaleTween.h"

namespace {
constexpr float PRESSED_SCALE = 0.95f;
constexpr float TWEEN_TIME = 0.2f;
constexpr float UNPRESS_AFTER = 0.25f;
} // namespace

void ButtonPressScaleAnimation::OnEnabled() {
    if (returnToBackSizeIfEnabled)
        GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void ButtonPressScaleAnimation::Start() {
    if (auto* button = Owner().GetComponent<wb::Button>()) {
        // The listener holds a handle rather than a bare pointer, so a click that outlives this
        // component does nothing.
        const wb::Handle<ButtonPressScaleAnimation> self(this);
        listener = button->ClickListeners().Add([self] {
            if (self)
                self->PressAni();
        });
    }
}

void ButtonPressScaleAnimation::OnDestroyed() {
    if (auto* button = Owner().GetComponent<wb::Button>())
        button->ClickListeners().Remove(listener);
}

void ButtonPressScaleAnimation::PressAni() {
    ScaleTo(PRESSED_SCALE);
    // The 0.25 s delay is longer than the 0.2 s squeeze, which thus ends before the return starts.
    if (returnToBackSize)
        GetEngine().Module<wb::Routines>().Invoke(*this, UNPRESS_ANI, UNPRESS_AFTER);
}

void ButtonPressScaleAnimation::UnpressAni() {
    ScaleTo(1.0f);
}

void ButtonPressScaleAnimation::ScaleTo(float scale) {
    // A quick second click takes over from the tween still running.
    GetEngine().Module<wb::TweenModule>().Tweens().Kill(tween);
    tween = effects::TweenLocalScale(*this, glm::vec3(scale), {.duration = TWEEN_TIME});
}
