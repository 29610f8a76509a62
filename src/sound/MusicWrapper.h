#pragma once
#include "sound/SfxWrapper.h"

/// A music track player; plays only while the music switch is on.
class MusicWrapper : public SfxWrapper {
public:
    /// Starts the track from its beginning when the music switch is on.
    void Play();
    void Stop();

    bool playOnStart = true;

protected:
    void Start() override;
};
