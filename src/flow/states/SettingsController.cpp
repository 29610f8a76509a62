#include "flow/states/SettingsController.h"

#include "platform/audio/Audio.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/prefs/SettingsKeys.h"
#include "platform/render/DisplayMode.h"
#include "platform/scene/Engine.h"
#include "sound/SoundSystem.h"

#include <cmath>

namespace {
void StorePercent(wb::Engine& engine, const char* key, float volume) {
    if (wb::Preferences* store = engine.Module<wb::PreferencesModule>().Store())
        store->SetInt(key, static_cast<int>(std::lround(volume * 100.0f)));
}
} // namespace

bool SettingsController::ScreenShakeOn(const wb::Engine& engine) {
    const auto* prefs = engine.FindModule<wb::PreferencesModule>();
    const wb::Preferences* store = prefs ? prefs->Store() : nullptr;
    return !store || store->GetInt(SCREEN_SHAKE_KEY, 1) != 0;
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
    if (wb::Slider* slider = musicVolume.Get())
        slider->SetValueWithoutNotify(device.MusicVolume());
    if (wb::Slider* slider = effectsVolume.Get())
        slider->SetValueWithoutNotify(device.SfxVolume());
    ShowPair(fullscreenButtons, GetEngine().Module<wb::DisplayMode>().Fullscreen());
    ShowPair(screenShakeButtons, ScreenShakeOn(GetEngine()));
}

void SettingsController::ShowPair(const std::vector<wb::Handle<wb::GameObject>>& pair, bool on) {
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
    if (wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store())
        store->SetInt(wb::settings::WINDOW_FULLSCREEN, on ? 1 : 0);
    ShowPair(fullscreenButtons, on);
}

void SettingsController::SetScreenShake(bool on) {
    if (wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store())
        store->SetInt(SCREEN_SHAKE_KEY, on ? 1 : 0);
    ShowPair(screenShakeButtons, on);
}
