#include "toolkit/effects/ShowHideCanvasGroup.h"

#include "platform/core/Clock.h"
#include "platform/routine/Routines.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

void ShowHideCanvasGroup::Show(float time, std::function<void()> onOver) {
    Owner().SetActive(true);
    Fade(false, time, std::move(onOver));
}

void ShowHideCanvasGroup::Hide(float time, std::function<void()> onOver) {
    Fade(true, time, std::move(onOver));
}

void ShowHideCanvasGroup::Fade(bool hide, float time, std::function<void()> onOver) {
    // Two fades would fight over the alpha: the newer one wins and the older one's callback lapses.
    auto& routines = GetEngine().Module<wb::Routines>();
    routines.Stop(fade);
    fade = routines.Start(*this, FadeRoutine(hide, time, std::move(onOver)));
}

wb::Routine ShowHideCanvasGroup::FadeRoutine(bool hide, float time, std::function<void()> onOver) {
    const wb::Handle<wb::CanvasGroup> group(Owner().GetComponent<wb::CanvasGroup>());
    if (group) {
        for (float timer = 0.0f; timer < time && group;) {
            timer = std::min(timer + Clock().deltaTime, time);
            group->alpha = hide ? 1.0f - timer / time : timer / time;
            co_await wb::WaitFrame{};
        }
        if (activateDisactivateInOver)
            Owner().SetActive(!hide);
    }
    fade = 0;
    if (onOver)
        onOver();
}
