/*
 * Drives the owner's audio source, found in Start; playing asks SoundSystem's music switch first,
 * while stopping ignores it.
 */
#include "sound/MusicWrapper.h"

#include "sound/SoundSystem.h"

void MusicWrapper::Start() {
    meSource = Owner().GetComponent<wb::AudioSource>();
    if (playOnStart)
        Play();
}

void MusicWrapper::Play() {
    if (SoundSystem::MusicSwitchOn() && meSource)
        meSource->Play();
}

void MusicWrapper::Stop() {
    if (meSource)
        meSource->Stop();
}
