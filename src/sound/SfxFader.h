#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

/// A volume change added at run time by SfxWrapper::FadeVolumeTo. Its clock runs on physics steps
/// and stops at one second, whatever `time` says: then it stops a source faded to 0 and removes itself.
class SfxFader : public wb::Component {
public:
    /// Clock limit (s): the fader lives exactly this long.
    static constexpr float LIFETIME = 1.0f;

    /// From the source's current volume to `targetVolume` (times that volume when `relatively`), kept in
    /// 0..1.
    void Setup(wb::AudioSource* fadedSource, float targetVolume, float fadeTime, bool relatively);

    wb::Handle<wb::AudioSource> source;
    float oldVol = 0.0f;
    float newVol = 0.0f;
    float time = 0.0f;
    float curTimer = 0.0f;

protected:
    void FixedUpdate() override;
};
