#pragma once
#include "platform/routine/Routines.h"
#include "sound/SfxWrapper.h"

#include <functional>

/// A sound player: delayed start, fade in and out, and an optional paused state that keeps its clip
/// ready. Plays only while the sound switch is on (read when `Play` is called).
class SoundWrapper : public SfxWrapper {
public:
    /// Operation name of the delayed start.
    static constexpr const char* PLAY_SOUND = "PlaySound";

    wb::AudioSource* GetMySource() override { return meCurSource(); }
    /// The source the next play, stop or playing query concerns.
    virtual wb::AudioSource* meCurSource() { return meSource.Get(); }

    /// Starts after `afterSeconds` (at once when 0), unless the sound switch is off or there is no source.
    void Play(float afterSeconds);
    void PlayWithFade(float afterSeconds, float fadeTime);
    void PlayWithoutFade(float afterSeconds);
    /// Cancels a pending start and stops, fading out when a fade was asked for.
    void Stop();
    void StopWithFade(float fadeTime);
    /// Starts the current source from its beginning, at 0 rising to 1.0 when fading, else at `defaultVolume`.
    virtual void PlaySound();

    /// Play when the component starts.
    bool playOnStart = false;
    /// After start and after every stop, start the clip and pause it at once.
    bool playAfterPaused = false;
    /// The next play fades in, or the next stop fades out; cleared when used.
    bool withFade = false;
    /// Length of that fade (s).
    float fadeTime = 0.5f;
    /// The fade in progress (0 when none).
    wb::RoutineId fadeCoroutine = 0;
    /// Volume of an unfaded play; taken from the audio source when the component is created.
    float defaultVolume = 1.0f;

protected:
    void OnCreated() override;
    void Start() override;

private:
    void StopFade();
    void StartFade(float to, float time, std::function<void()> completion);
    wb::Routine Fade(float to, float time, std::function<void()> completion);
    void PlayAndPause();
};
