/*
 * Moves a source's volume in a straight line from the value read in Setup, one physics step at a
 * time.
 */
#include "sound/SfxFader.h"

#include "platform/scene/Engine.h"

#include <algorithm>

void SfxFader::Setup(wb::AudioSource* fadedSource, float targetVolume, float fadeTime, bool relatively) {
    source = fadedSource;
    oldVol = fadedSource ? fadedSource->Volume() : 0.0f;
    // A relative target of 0.5 at volume 0.8 gives 0.4; the clamp follows the multiplication.
    newVol = std::clamp(relatively ? targetVolume * oldVol : targetVolume, 0.0f, 1.0f);
    time = fadeTime;
    curTimer = 0.0f;
}

void SfxFader::FixedUpdate() {
    wb::AudioSource* s = source.Get();
    if (!s)
        return;
    // Capping at LIFETIME makes the equality test below come true exactly.
    curTimer = std::min(curTimer + Clock().deltaTime, LIFETIME);
    // A zero-length change jumps to its target instead of dividing by zero.
    const float share = time > 0.0f ? curTimer / time : 1.0f;
    s->SetVolume(oldVol + (newVol - oldVol) * share);
    if (curTimer == LIFETIME) {
        if (newVol == 0.0f)
            s->Stop();
        GetEngine().Destroy(*this);
    }
}
