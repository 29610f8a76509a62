/*
 * Treats a sound identifier and a count as a run of neighbouring bank entries: playing picks one
 * by random offset, stopping goes over the whole run. Entries are reached through Player, so a run
 * that passes the end of the bank or meets an empty entry is simply skipped there.
 */
#include "sound/SoundBase.h"

#include "platform/core/Random.h"

void SoundBase::PlaySound(SoundId sound, int rndFromCount, bool playAlways) {
    const int first = static_cast<int>(sound);
    // Drawn on every call, so the random sequence does not depend on what was refused.
    const int r = Rng().Range(0, rndFromCount);
    // For identifier 10 and a count of 3, entries 10, 11 and 12 are asked.
    if (!playAlways && AnyPlaying(first, rndFromCount))
        return;
    if (SoundWrapper* player = Player(first + r))
        player->Play(0.0f);
}

void SoundBase::StopSound(SoundId sound, int count) {
    const int first = static_cast<int>(sound);
    for (int i = first; i < first + count; ++i)
        if (SoundWrapper* player = Player(i))
            player->Stop();
}

SoundWrapper* SoundBase::Player(int index) const {
    if (index < 0 || index >= static_cast<int>(sounds.size()))
        return nullptr;
    return sounds[static_cast<std::size_t>(index)].Get();
}

bool SoundBase::AnyPlaying(int first, int count) const {
    for (int i = first; i < first + count; ++i)
        if (SoundWrapper* player = Player(i))
            if (wb::AudioSource* source = player->GetMySource(); source && source->IsPlaying())
                return true;
    return false;
}
