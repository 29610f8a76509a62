/*
 * Connects the settings window's controls to the audio device, the display mode and the preference
 * store. Refresh brings the current values into the controls when the window opens; after that
 * each volume or switch handler applies and stores its own change. Screen shake and damage numbers
 * have nothing to apply here: the static getters read them back from the store. The sound and
 * music modes are passed on to SoundSystem.
 */
#include "flow/states/SettingsController.h"

#include "fx/DamageNumbers.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/prefs/SettingsKeys.h"
#include "platform/render/DisplayMode.h"
#include "platform/scene/Engine.h"
#include "sound/SoundSystem.h"

#include <cmath>

namespace {
const wb::Preferences* StoreOf(const wb::Engine& engine) {
    const auto* prefs = engine.FindModule<wb::PreferencesModule>();
    return prefs ? prefs->Store() : nullptr;
}

void StorePercent(wb::Engine& engine, const char* key, float volume) {
    // Volumes are stored as whole percent, rounded to the nearest: 0.738 becomes 74, where a plain
    // cast would give 73.
    if (wb::Preferences* store = engine.Module<wb::PreferencesModule>().Store())
        store->SetInt(key, static_cast<int>(std::lround(volume * 100.0f)));
}
} // namespace

bool SettingsController::ScreenShakeOn(const wb::Engine& engine) {
    const wb::Preferences* store = StoreOf(engine);
    // The default of 1 makes a key that was never written count as on, the same as having no
    // store.
    return !store || store->GetInt(SCREEN_SHAKE_KEY, 1) != 0;
}

bool SettingsController::DamageNumbersOn(const wb::Engine& engine) {
    return DamageNumbersWanted(StoreOf(engine));
}

void SettingsController::Open() {
    Owner().SetActive(true);
    Refresh();
}

void SettingsController::Close() {
    Owner().SetActive(false);
}

void SettingsController::Refresh() {
    wb::AudioDevice& device = GetEngine().Module<wb::Audio>().Device();
    // The sliders are set without notifying so that opening the window does not run the volume
    // handlers, which would set and store the volumes again.
    if (wb::Slider* slider = musicVolume.Get())
        slider->SetValueWithoutNotify(device.MusicVolume());
    if (wb::Slider* slider = effectsVolume.Get())
        slider->SetValueWithoutNotify(device.SfxVolume());
    ShowPair(fullscreenButtons, GetEngine().Module<wb::DisplayMode>().Fullscreen());
    ShowPair(screenShakeButtons, ScreenShakeOn(GetEngine()));
    ShowPair(damageNumbersButtons, DamageNumbersOn(GetEngine()));
}

void SettingsController::ShowPair(const std::vector<wb::Handle<wb::GameObject>>& pair, bool on) {
    // A pair with fewer than two entries is left as it is, since both are indexed below.
    if (pair.size() < 2)
        return;
    if (wb::GameObject* off = pair[0].Get())
        off->SetActive(!on);
    if (wb::GameObject* shown = pair[1].Get())
        shown->SetActive(on);
}

void SettingsController::OnMusicVolume(float volume) {
    GetEngine().Module<wb::Audio>().Device().SetMusicVolume(volume);
    StorePercent(GetEngine(), wb::settings::VOLUME_MUSIC, volume);
}

void SettingsController::OnEffectsVolume(float volume) {
    GetEngine().Module<wb::Audio>().Device().SetSfxVolume(volume);
    StorePercent(GetEngine(), wb::settings::VOLUME_SFX, volume);
}

void SettingsController::SetSoundMode(bool on) {
    if (SoundSystem* sound = SoundSystem::Instance())
        sound->SetSoundMode(on);
}

void SettingsController::SetMusicMode(bool on) {
    if (SoundSystem* sound = SoundSystem::Instance())
        sound->SetMusicMode(on);
}

void SettingsController::SetFullscreen(bool on) {
    GetEngine().Module<wb::DisplayMode>().RequestFullscreen(on);
    StoreSwitch(wb::settings::WINDOW_FULLSCREEN, on);
    // Shows the mode just requested without asking DisplayMode again whether the change has taken
    // place.
    ShowPair(fullscreenButtons, on);
}

void SettingsController::SetScreenShake(bool on) {
    StoreSwitch(SCREEN_SHAKE_KEY, on);
    ShowPair(screenShakeButtons, on);
}

void SettingsController::SetDamageNumbers(bool on) {
    StoreSwitch(DAMAGE_NUMBERS_KEY, on);
    ShowPair(damageNumbersButtons, on);
}

void SettingsController::StoreSwitch(const char* key, bool on) {
    if (wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store())
        store->SetInt(key, on ? 1 : 0);
}
