#pragma once
#include "platform/scene/Component.h"
#include "sound/MusicWrapper.h"

#include <string>
#include <vector>

/// The sound and music switches, kept in the preference store and shown by on/off buttons. The newest
/// instance takes over when it starts and lives on across scene loads until the next one replaces it.
class SoundSystem : public wb::Component {
public:
    /// The current settings object, or none before the first one started.
    [[nodiscard]] static SoundSystem* Instance() { return instance.Get(); }
    /// The switches of the current instance; both read as on while there is none.
    [[nodiscard]] static bool SoundSwitchOn();
    [[nodiscard]] static bool MusicSwitchOn();

    [[nodiscard]] bool SoundOn() const { return soundOn; }
    [[nodiscard]] bool MusicOn() const { return musicOn; }
    /// Bound to the settings buttons. Sounds already playing go on; new plays are refused while off.
    void SetSoundMode(bool _on);
    /// Bound to the settings buttons; starts or stops the music players.
    void SetMusicMode(bool _on);

    bool soundOn = true;
    bool musicOn = true;
    /// Preference keys of the switches; keep their texts across versions so stored choices survive.
    std::string musicToken;
    std::string soundToken;
    /// The sound switch sets the music switch too.
    bool onceFlagForBoth = false;
    /// The only music player to start when music is switched on, when set.
    wb::Handle<MusicWrapper> enableThisMusicIfExist;
    /// [0] shown while music is off, [1] while it is on.
    std::vector<wb::Handle<wb::GameObject>> settingsMusicButtons;
    /// [0] shown while sound is off, [1] while it is on.
    std::vector<wb::Handle<wb::GameObject>> settingsSoundButtons;
    /// Each shown while sound is off (the buttons that switch it on).
    std::vector<wb::Handle<wb::GameObject>> moreSoundButtonsOn;
    /// Each shown while sound is on.
    std::vector<wb::Handle<wb::GameObject>> moreSoundButtonsOff;
    std::vector<wb::Handle<wb::GameObject>> moreMusicButtonsOn;
    std::vector<wb::Handle<wb::GameObject>> moreMusicButtonsOff;

protected:
    void Start() override;

private:
    void UpdateButtons();
    void Store(const std::string& token, bool on);

    static inline wb::Handle<SoundSystem> instance;
};
