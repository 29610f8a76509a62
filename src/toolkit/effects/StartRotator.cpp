/*
 * Scales the rates by frame time, keeping the turn independent of frame rate.
 */
#include "toolkit/effects/StartRotator.h"

#include "platform/core/Clock.h"

void StartRotator::Update() {
    GetTransform().Rotate(rotateValues * Clock().deltaTime, wb::Space::Self);
}
