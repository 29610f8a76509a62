#pragma once
#include "sound/SoundWrapper.h"

#include <vector>

/// A sound spread over several audio sources, played in turn or at random so that quick repeats
/// overlap instead of cutting each other off.
class SoundWrapperSelector : public SoundWrapper {
public:
    /// `sources[curSourceIndex]`, or none when there are no sources.
    wb::AudioSource* meCurSource() override;
    /// Plays the current source, then moves on to the next one (or a random one).
    void PlaySound() override;

    bool selectRandom = false;
    std::vector<wb::Handle<wb::AudioSource>> sources;
    int curSourceIndex = 0;
};
