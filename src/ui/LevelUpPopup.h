#pragma once
#include "base/IAdsModule.h"
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/ISoundBase.h"
#include "base/IStartup.h"
#include "platform/di/Service.h"
#include "sound/MusicWrapper.h"
#include "ui/BasePopup.h"
#include "ui/UpgradeItem.h"

#include <array>
#include <optional>
#include <vector>

/// The level-up offer: pauses the battle, lowers the music, and offers three upgrades of the kind the
/// level-up schemes give for the count of upgrades chosen so far. A choice is applied through the
/// player's rules and moves the enemy wave on; after every second choice an interstitial is shown
/// before the popup closes. Closing resumes the battle.
///
/// Cards are buttons: a tap or click, and the interface's focus (arrows or D-pad, then Enter or A) pick
/// them; the keys 1, 2 and 3 pick them at once. A popup takes one choice: later presses are ignored
/// while it waits for the ad.
class LevelUpPopup final : public BasePopup {
public:
    static constexpr const char* SELECT_OPERATION = "OnPressedSelectUpgrade";
    /// Share of the playing music's volume while the popup is open.
    static constexpr float MUSIC_VOLUME_SHARE = 0.15f;
    /// The ad module shown after every second choice.
    static constexpr const char* INTERSTITIAL_ID = "interstitial";

    /// Arguments are ignored.
    void Setup(const PopupArgs& args) override;
    /// Chooses the offer of card `index` (0, 1 or 2).
    void OnPressedSelectUpgrade(int index);
    /// The kind offered, or none when there is no scheme.
    [[nodiscard]] std::optional<::LevelUpType> OfferedKind() const;

    wb::Service<IGameData> gameData;
    wb::Service<IStartup> startup;
    wb::Service<IPlayerData> playerData;
    wb::Service<IPlayerLogic> playerLogic;
    wb::Service<ISoundBase> soundBase;
    /// [0] the panel of ability cards, [1] the panel of gun cards.
    std::vector<wb::Handle<wb::GameObject>> upgradeRoots;
    /// [0] the hint shown with ability offers, [1] the one shown with gun offers.
    std::vector<wb::Handle<wb::GameObject>> upgradeHints;
    /// The three ability cards, in Ability order: Speed, Armor, RestoreLife.
    std::vector<wb::Handle<UpgradeItem>> playerUpgradeItems;
    /// The three gun cards, for small arms and additional weapons alike.
    std::vector<wb::Handle<UpgradeItem>> smallArmsItems;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    void LowerMusic();
    void ShowPanels(bool abilities);
    void FillCards();
    void Choose(int index);
    void ShowInterstitial();
    void OnAdsShowFinished(IAdsModule& module, bool shown);
    void OnAdsClicked(IAdsModule& module);
    void StopListening(IAdsModule& module);
    void ReadKeys();

    int upgradeStage = 0;
    std::optional<LevelUpData> levelUpData;
    wb::Handle<MusicWrapper> gameMusic;
    float musicVolume = 0.0f;
    /// A choice was made; the popup only waits for its end.
    bool chosen = false;
    /// The interstitial module listened to while the popup waits for its end.
    wb::Handle<wb::Component> adModule;
    IAdsModule::ShowFinishedEvent::Id finishedHandler = 0;
    IAdsModule::ClickedEvent::Id clickedHandler = 0;
};
