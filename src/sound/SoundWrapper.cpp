/*
 * Plays a source at once or after a delay and runs volume fades as a routine. Play checks the
 * switch and the source, then leads to PlaySound directly or by a delayed call. The fading
 * variants set withFade and fadeTime just before calling Play or Stop, and the flag is cleared
 * once it is used.
 */
#include "sound/SoundWrapper.h"

#include "sound/SoundSystem.h"

void SoundWrapper::OnCreated() {
    meSource = Owner().GetComponent<wb::AudioSource>();
    if (wb::AudioSource* source = meCurSource())
        defaultVolume = source->Volume();
}

void SoundWrapper::Start() {
    if (playOnStart)
        Play(0.0f);
    if (playAfterPaused)
        PlayAndPause();
}

void SoundWrapper::Play(float afterSeconds) {
    if (!SoundSystem::SoundSwitchOn() || !meCurSource())
        return;
    if (afterSeconds > 0.0f)
        GetEngine().Module<wb::Routines>().Invoke(*this, PLAY_SOUND, afterSeconds);
    else
        PlaySound();
}

void SoundWrapper::PlaySound() {
    wb::AudioSource* source = meCurSource();
    if (!source)
        return;
    // A fading play is silenced before it starts, so it is not heard at the old volume before the
    // first fade step.
    source->SetVolume(withFade ? 0.0f : defaultVolume);
    source->Play();
    if (withFade) {
        // Two fades running together would overwrite each other's volume.
        StopFade();
        // A faded play always ends at full volume, whatever defaultVolume says.
        StartFade(1.0f, fadeTime, nullptr);
        withFade = false;
    }
}

void SoundWrapper::PlayWithFade(float afterSeconds, float time) {
    withFade = true;
    fadeTime = time;
    Play(afterSeconds);
}

void SoundWrapper::PlayWithoutFade(float afterSeconds) {
    // The fade has to end first, or its next step would overwrite the volume restored below.
    StopFade();
    withFade = false;
    if (wb::AudioSource* source = meCurSource())
        source->SetVolume(defaultVolume);
    Play(afterSeconds);
}

void SoundWrapper::Stop() {
    // Comes before the source check, so a pending start is cancelled even when there is no source
    // now.
    GetEngine().Module<wb::Routines>().CancelInvoke(*this, PLAY_SOUND);
    wb::AudioSource* source = meCurSource();
    if (!source)
        return;
    if (withFade) {
        StopFade();
        // The handle pins the source being faded, since the current one may be another by the time
        // the fade ends.
        StartFade(0.0f, fadeTime, [faded = wb::Handle<wb::AudioSource>(source)] {
            if (faded)
                faded->Stop();
        });
        withFade = false;
    } else {
        source->Stop();
    }
    if (playAfterPaused)
        PlayAndPause();
}

void SoundWrapper::StopWithFade(float time) {
    withFade = true;
    fadeTime = time;
    Stop();
}

// Goes straight to PlaySound, so neither the sound switch nor a delay applies.
void SoundWrapper::PlayAndPause() {
    PlaySound();
    if (wb::AudioSource* source = meCurSource())
        source->Pause();
}

void SoundWrapper::StopFade() {
    if (fadeCoroutine != 0)
        GetEngine().Module<wb::Routines>().Stop(fadeCoroutine);
    fadeCoroutine = 0;
}

void SoundWrapper::StartFade(float to, float time, std::function<void()> completion) {
    fadeCoroutine = GetEngine().Module<wb::Routines>().Start(*this, Fade(to, time, std::move(completion)));
}

wb::Routine SoundWrapper::Fade(float to, float time, std::function<void()> completion) {
    // The source is the one current when the fade starts; a selector moves on after its play.
    const wb::Handle<wb::AudioSource> source(meCurSource());
    const float from = source ? source->Volume() : to;
    float k = 0.0f;
    // From 0.2 to 1.0 over 0.5 s, k = 0.25 gives 0.2 + 0.5 * 0.8 = 0.6. A time of 0 skips the loop
    // and its division.
    while (k < time) {
        if (source)
            source->SetVolume(from + (k / time) * (to - from));
        k += Clock().deltaTime;
        co_await wb::WaitFrame{};
    }
    // The loop ends before k reaches time, so the exact target is set here.
    if (source)
        source->SetVolume(to);
    withFade = false;
    if (completion)
        completion();
}
