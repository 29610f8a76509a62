#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"

#include <vector>

/// The settings window, opened from the main menu and the pause screen: music and effects volumes,
/// fullscreen, screen shake and the floating damage numbers (the sound and music switches are the
/// scene's SoundSystem buttons).
/// Every change is stored at once.
class SettingsController : public wb::Component {
public:
    /// Preference read by the camera shakes: 1 (the default) shakes, 0 keeps the screen still.
    static constexpr const char* SCREEN_SHAKE_KEY = "screen_shake";

    /// Whether screen shakes are wanted, as stored (on without a store).
    [[nodiscard]] static bool ScreenShakeOn(const wb::Engine& engine);
    /// Whether damage numbers are wanted, as stored under DAMAGE_NUMBERS_KEY (off without a store).
    [[nodiscard]] static bool DamageNumbersOn(const wb::Engine& engine);

    /// Shows the window with the current values; bound to the Settings buttons.
    void Open();
    /// Hides it; bound to its Back button (which Escape and B also press).
    void Close();
    /// Bound to the sliders, 0 to 1.
    void OnMusicVolume(float volume);
    void OnEffectsVolume(float volume);
    /// Bound to the on/off button pairs. Sound and music go to the scene's SoundSystem, which shows
    /// its own button pairs.
    void SetSoundMode(bool on);
    void SetMusicMode(bool on);
    void SetFullscreen(bool on);
    void SetScreenShake(bool on);
    void SetDamageNumbers(bool on);

    wb::Handle<wb::Slider> musicVolume;
    wb::Handle<wb::Slider> effectsVolume;
    /// [0] shown while windowed (it switches fullscreen on), [1] while fullscreen.
    std::vector<wb::Handle<wb::GameObject>> fullscreenButtons;
    /// [0] shown while shakes are off, [1] while on.
    std::vector<wb::Handle<wb::GameObject>> screenShakeButtons;
    /// [0] shown while the numbers are off, [1] while on.
    std::vector<wb::Handle<wb::GameObject>> damageNumbersButtons;

private:
    void ShowPair(const std::vector<wb::Handle<wb::GameObject>>& pair, bool on);
    void StoreSwitch(const char* key, bool on);
    void Refresh();
};
