#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

/// Base of the sound and music players: wraps the audio source of its scene object.
class SfxWrapper : public wb::Component {
public:
    /// The source that plays now; `meSource` here, the current one of a selector.
    virtual wb::AudioSource* GetMySource() { return meSource.Get(); }
    /// Moves the volume of `meSource` to `newVol` (a share of the current volume when `relatively`)
    /// over `time` seconds of physics steps; replaces a change still running on this object.
    void FadeVolumeTo(float newVol, float time, bool relatively);

    wb::Handle<wb::AudioSource> meSource;
};
