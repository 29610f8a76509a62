/*
 * Fades the notice in, reports the fight's start and schedules the popup's own close.
 */
#include "ui/BossFightPopup.h"

#include "services/analytics/CommonEvent.h"
#include "ui/Notice.h"

void BossFightPopup::Setup(const PopupArgs& /*args*/) {
    notice::Prepare(*this);
    CommonEvent::SendEvent("BossFightStart");
    notice::CloseAfter(*this, SHOW_SECONDS);
}
