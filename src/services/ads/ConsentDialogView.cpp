/*
 * Empties `onAnswer` before calling it, so a second press does nothing.
 */
#include "services/ads/ConsentDialogView.h"

#include <utility>

void ConsentDialogView::Answer(ConsentStatus status) {
    if (auto answer = std::exchange(onAnswer, nullptr))
        answer(status);
}
