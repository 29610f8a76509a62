#include "ui/Notice.h"

#include "flow/ContextRoot.h"
#include "platform/routine/Routines.h"
#include "platform/ui/RectTransform.h"

namespace notice {

void Prepare(BasePopup& popup) {
    MonoInjectionExtension::Inject(popup);
    if (auto* rect = popup.Owner().GetComponent<wb::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
}

void CloseAfter(BasePopup& popup, float seconds) {
    popup.GetEngine().Module<wb::Routines>().Invoke(popup, BasePopup::CLOSE_OPERATION, seconds);
}

} // namespace notice
