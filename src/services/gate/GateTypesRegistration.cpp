/*
 * Describes the parental gate and the link button to the global type registry, so that scene files
 * can create them, fill their fields and bind controls to their operations. The names must match
 * those in the scene files letter for letter, "plarformDependency" included.
 */
#include "services/gate/GateTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "services/gate/OpenURLController.h"
#include "services/gate/ParentalGateController.h"

void RegisterGateTypes() {
    auto& registry = wb::TypeRegistry::Global();
    // Show and Hide are not registered: they are static and called from code, while a scene binds
    // only the answer and close operations.
    registry.Component<ParentalGateController>("ParentalGateController")
        .Field("myRoot", &ParentalGateController::myRoot)
        .Field("mathQuestion", &ParentalGateController::mathQuestion)
        .Field("buttonAnswers", &ParentalGateController::buttonAnswers)
        .Field("tryAgain", &ParentalGateController::tryAgain)
        .Operation("OnPressedAnswer", &ParentalGateController::OnPressedAnswer)
        .Operation("OnPressClose", &ParentalGateController::OnPressClose);
    registry.Component<OpenURLController>("OpenURLController")
        .Field("url", &OpenURLController::url)
        .Field("plarformDependency", &OpenURLController::plarformDependency)
        .Field("iosUrl", &OpenURLController::iosUrl)
        .Field("androidUrl", &OpenURLController::androidUrl)
        .Field("useParentalGate", &OpenURLController::useParentalGate)
        .Operation("OnPressedPrivacyPolicy", &OpenURLController::OnPressedPrivacyPolicy);
}
