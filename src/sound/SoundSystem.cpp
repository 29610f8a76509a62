/*
 * Keeps the sound and music switches, stores their changes and shows the matching buttons. Sound
 * and music players ask the static queries before they play, and these read the current instance.
 * Start makes this object current, then applies stored choices through the same setters the
 * buttons use.
 */
#include "sound/SoundSystem.h"

#include "platform/prefs/PreferencesModule.h"
#include "platform/scene/Engine.h"

namespace {

using Buttons = std::vector<wb::Handle<wb::GameObject>>;

void ShowEach(const Buttons& buttons, bool shown) {
    for (const auto& button : buttons)
        if (button)
            button->SetActive(shown);
}

/// Entry 0 stands for "off", entry 1 for "on"; a table without both is not a pair and stays as it is.
void ShowPair(const Buttons& pair, bool on) {
    if (pair.size() < 2)
        return;
    if (pair[0])
        pair[0]->SetActive(!on);
    if (pair[1])
        pair[1]->SetActive(on);
}

} // namespace

bool SoundSystem::SoundSwitchOn() {
    const SoundSystem* current = Instance();
    return !current || current->soundOn;
}

bool SoundSystem::MusicSwitchOn() {
    const SoundSystem* current = Instance();
    return !current || current->musicOn;
}

void SoundSystem::Start() {
    if (Instance() != this) {
        // The previous instance goes with its whole scene object, including other components on
        // it.
        if (SoundSystem* previous = Instance())
            GetEngine().Destroy(previous->Owner());
        instance = this;
        GetEngine().SurviveSceneLoad(Owner());
    }
    if (const wb::Preferences* prefs = GetEngine().Module<wb::PreferencesModule>().Store()) {
        // A missing key leaves the scene's value. Music comes first, so with onceFlagForBoth a
        // sound choice that changes soundOn has the last word on music.
        if (prefs->HasKey(musicToken))
            SetMusicMode(prefs->GetInt(musicToken) != 0);
        if (prefs->HasKey(soundToken))
            SetSoundMode(prefs->GetInt(soundToken) != 0);
    }
    // The setters return early on an unchanged value, so the buttons still need this first update.
    UpdateButtons();
}

void SoundSystem::SetSoundMode(bool _on) {
    if (_on == soundOn)
        return;
    soundOn = _on;
    Store(soundToken, _on);
    UpdateButtons();
    if (onceFlagForBoth)
        SetMusicMode(_on);
}

void SoundSystem::SetMusicMode(bool _on) {
    if (_on == musicOn)
        return;
    // Must be set before the players are called, because MusicWrapper::Play reads this switch
    // through MusicSwitchOn.
    musicOn = _on;
    Store(musicToken, _on);
    // Switching off takes the other branch even when this player is set, so each music player
    // found is stopped.
    if (_on && enableThisMusicIfExist) {
        enableThisMusicIfExist->Play();
    } else {
        for (MusicWrapper* music : GetEngine().FindComponents<MusicWrapper>())
            _on ? music->Play() : music->Stop();
    }
    UpdateButtons();
}

void SoundSystem::UpdateButtons() {
    ShowPair(settingsMusicButtons, musicOn);
    ShowPair(settingsSoundButtons, soundOn);
    ShowEach(moreSoundButtonsOn, !soundOn);
    ShowEach(moreSoundButtonsOff, soundOn);
    ShowEach(moreMusicButtonsOn, !musicOn);
    ShowEach(moreMusicButtonsOff, musicOn);
}

void SoundSystem::Store(const std::string& token, bool on) {
    if (wb::Preferences* prefs = GetEngine().Module<wb::PreferencesModule>().Store())
        prefs->SetInt(token, on ? 1 : 0);
}
