#pragma once
#include "base/ISoundBase.h"
#include "platform/scene/Component.h"
#include "sound/SoundWrapper.h"

#include <vector>

/// The bank of game sounds: one player per SoundId, in identifier order (scene data).
class SoundBase : public wb::Component, public ISoundBase {
public:
    void PlaySound(SoundId sound, int rndFromCount, bool playAlways) override;
    void StopSound(SoundId sound, int count) override;

    std::vector<wb::Handle<SoundWrapper>> sounds;

private:
    /// The player of bank index `index`, or none outside the bank or when the entry is empty.
    [[nodiscard]] SoundWrapper* Player(int index) const;
    [[nodiscard]] bool AnyPlaying(int first, int count) const;
};
