/*
 * Gives SoundWrapper one source from a list and changes the choice after a play.
 */
#include "sound/SoundWrapperSelector.h"

wb::AudioSource* SoundWrapperSelector::meCurSource() {
    if (curSourceIndex < 0 || curSourceIndex >= static_cast<int>(sources.size()))
        return nullptr;
    return sources[static_cast<std::size_t>(curSourceIndex)].Get();
}

void SoundWrapperSelector::PlaySound() {
    SoundWrapper::PlaySound();
    const int count = static_cast<int>(sources.size());
    if (count == 0)
        return;
    // With three sources, index 2 leads to (2 + 1) % 3 = 0.
    curSourceIndex = selectRandom ? Rng().Range(0, count) : (curSourceIndex + 1) % count;
}
