/*
 * Opens a configured link through the engine's ExternalLinks module, either at once or after the
 * parental gate reports a right answer.
 */
#include "services/gate/OpenURLController.h"

#include "services/gate/ExternalLinks.h"
#include "services/gate/ParentalGateController.h"

std::string OpenURLController::GetUrl() const {
    return plarformDependency ? androidUrl : url;
}

void OpenURLController::OpenURL() {
    GetEngine().Module<ExternalLinks>().Open(GetUrl());
}

void OpenURLController::OnPressedPrivacyPolicy() {
    if (!useParentalGate) {
        OpenURL();
        return;
    }
    // The answer comes in a later frame, when this button may be gone, so the callback holds a
    // handle and looks the button up again. Wrong answers also arrive here and are ignored.
    wb::Handle<OpenURLController> self(this);
    ParentalGateController::Show(GetEngine(), [self](bool right) {
        if (OpenURLController* button = self.Get(); button && right)
            button->OpenURL();
    });
}
