/*
 * Start overwrites any stored toPos. Without a RectTransform, StartMoveNow does nothing.
 */
#include "toolkit/effects/StartMover.h"

#include "platform/ui/RectTransform.h"

void StartMover::Start() {
    toPos = GetTransform().Position();
}

void StartMover::StartMoveNow() {
    if (auto* rect = Owner().GetComponent<wb::RectTransform>())
        rect->SetAnchoredPosition(startAnchoredPos);
}
