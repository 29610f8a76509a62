/*
 * Gives short notices a shared opening and a timed close. Prepare injects services, positions the
 * popup and fades it in; CloseAfter schedules the close operation and, beside it, the fade out.
 */
#include "ui/Notice.h"

#include "flow/ContextRoot.h"
#include "platform/routine/Routines.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/effects/ShowHideCanvasGroup.h"

namespace notice {

namespace {

/// Starts the fade out so that it ends as the notice closes.
wb::Routine FadeOutBefore(wb::Handle<ShowHideCanvasGroup> fader, float wait) {
    co_await wb::WaitSeconds{wait};
    // Tested after the wait, because the fader may have gone in the meantime.
    if (fader)
        fader->Hide(FADE_SECONDS);
}

} // namespace

void Prepare(BasePopup& popup) {
    MonoInjectionExtension::Inject(popup);
    if (auto* rect = popup.Owner().GetComponent<wb::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* fader = popup.Owner().GetComponent<ShowHideCanvasGroup>())
        fader->Show(FADE_SECONDS);
}

void CloseAfter(BasePopup& popup, float seconds) {
    auto& routines = popup.GetEngine().Module<wb::Routines>();
    routines.Invoke(popup, BasePopup::CLOSE_OPERATION, seconds);
    // A notice of 2 s starts fading after 2 - 0.25 = 1.75 s.
    if (auto* fader = popup.Owner().GetComponent<ShowHideCanvasGroup>())
        routines.Start(popup, FadeOutBefore(fader, seconds - FADE_SECONDS));
}

} // namespace notice
