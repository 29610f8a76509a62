/*
 * Plays one alpha fade at a time and keeps its handle so that a newer call can kill it. Show and
 * Hide both go through Fade, and Finish sets the object's visibility before running the callback.
 */
#include "toolkit/effects/ShowHideCanvasGroup.h"

#include "platform/app/FrameServices.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/effects/CanvasGroupFade.h"

void ShowHideCanvasGroup::Show(float time, std::function<void()> onOver) {
    Owner().SetActive(true);
    Fade(false, time, std::move(onOver));
}

void ShowHideCanvasGroup::Hide(float time, std::function<void()> onOver) {
    Fade(true, time, std::move(onOver));
}

void ShowHideCanvasGroup::Fade(bool hide, float time, std::function<void()> onOver) {
    // Two fades would fight over the alpha: the newer one wins and the older one's callback lapses.
    auto& tweens = GetEngine().Module<wb::TweenModule>().Tweens();
    tweens.Kill(fade);
    auto* group = Owner().GetComponent<wb::CanvasGroup>();
    if (!group) {
        if (onOver)
            onOver();
        return;
    }
    if (time <= 0.0f) { // nothing to fade: the alpha stays as it is
        Finish(hide, onOver);
        return;
    }
    // The fade starts from its full end value: a Hide that interrupts a Show at 0.4 begins at 1.
    group->alpha = hide ? 1.0f : 0.0f;
    const wb::Handle<ShowHideCanvasGroup> self(this);
    wb::tween::TweenSettings settings{.duration = time, .ease = wb::tween::Ease::Linear};
    settings.onComplete = [self, hide, onOver = std::move(onOver)] {
        if (self)
            self->Finish(hide, onOver);
    };
    fade = tweens.Play(effects::FadeAlpha(*group, hide ? 0.0f : 1.0f, std::move(settings)), Watch());
}

void ShowHideCanvasGroup::Finish(bool hide, const std::function<void()>& onOver) {
    // The handle is cleared before onOver runs, because the callback may start another fade, whose
    // handle would be lost if this came afterwards.
    fade = {};
    if (activateDisactivateInOver)
        Owner().SetActive(!hide);
    if (onOver)
        onOver();
}
