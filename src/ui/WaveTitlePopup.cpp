/*
 * Fills in the wave title, reports the wave and leaves the timed closing to the shared notice
 * helpers.
 */
#include "ui/WaveTitlePopup.h"

#include "base/PopupArgs.h"
#include "services/analytics/CommonEvent.h"
#include "ui/Notice.h"

#include <fmt/format.h>

void WaveTitlePopup::Setup(const PopupArgs& args) {
    notice::Prepare(*this);
    // The index counts from 0: index 4 of 12 shows "Wave 5/12", and the event reports 5 as well.
    const int waveNumber = PopupArgInt(args, 0) + 1;
    if (waveTitle)
        waveTitle->text = fmt::format("Wave {0}/{1}", waveNumber, PopupArgInt(args, 1));
    CommonEvent::SendEventParamsInName("WaveStart", waveNumber);
    notice::CloseAfter(*this, SHOW_SECONDS);
}
