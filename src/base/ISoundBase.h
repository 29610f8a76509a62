#pragma once
#include "base/SoundId.h"

/// The game's sounds by identifier: one player per SoundId.
class ISoundBase {
public:
    virtual ~ISoundBase() = default;

    /// Plays one of the `rndFromCount` sounds starting at `sound`, drawn at random. Unless
    /// `playAlways`, nothing starts while any of them is still sounding.
    virtual void PlaySound(SoundId sound, int rndFromCount, bool playAlways) = 0;
    /// Stops the `count` sounds starting at `sound`.
    virtual void StopSound(SoundId sound, int count) = 0;
};
