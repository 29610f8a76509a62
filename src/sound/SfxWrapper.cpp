/*
 * Fades by asking the engine to destroy the owner's existing faders, then adding and setting up
 * one more.
 */
#include "sound/SfxWrapper.h"

#include "platform/scene/Engine.h"
#include "sound/SfxFader.h"

void SfxWrapper::FadeVolumeTo(float newVol, float time, bool relatively) {
    for (SfxFader* fader : Owner().GetComponents<SfxFader>())
        GetEngine().Destroy(*fader);
    Owner().AddComponent<SfxFader>().Setup(meSource.Get(), newVol, time, relatively);
}
