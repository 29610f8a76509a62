#pragma once
#include "sound/MusicWrapper.h"
#include "sound/SoundSystem.h"

/// Makes `music` the track that switching music on starts, while its screen is shown.
inline void UseAsScreenMusic(const wb::Handle<MusicWrapper>& music) {
    if (SoundSystem* settings = SoundSystem::Instance())
        settings->enableThisMusicIfExist = music;
}
