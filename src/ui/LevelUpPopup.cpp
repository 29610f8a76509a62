/*
 * Runs one level-up offer from pause to resume. Setup lowers the music, pauses the battle, finds
 * the scheme for the current upgrade stage and fills the matching cards. A card press or digit key
 * leads to OnPressedSelectUpgrade, which applies the choice and then closes the popup at once or
 * hands over to an interstitial. Input is refused while levelUpData is empty or once chosen is
 * set. OnDestroyed undoes the pause, sound and volume, so restoring them does not depend on which
 * path closed the popup.
 */
#include "ui/LevelUpPopup.h"

#include "base/Events.h"
#include "base/IAdsWrapper.h"
#include "base/WorldExt.h"
#include "data/GameDataLookup.h"
#include "flow/ContextRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/input/Input.h"
#include "services/analytics/CommonEvent.h"
#include "ui/UpgradeOffers.h"

#include <SDL_scancode.h>

namespace {

using upgrade_offers::CARD_COUNT;

const char* AD_NETWORK = "appodeal";

// An index past the list or an empty handle is passed over, so a template may leave out a panel or
// hint.
void SetShown(const std::vector<wb::Handle<wb::GameObject>>& objects, std::size_t index, bool shown) {
    if (index < objects.size())
        if (wb::GameObject* o = objects[index].Get())
            o->SetActive(shown);
}

} // namespace

void LevelUpPopup::Setup(const PopupArgs& /*args*/) {
    // Fills the services tested below, so it has to come before their first use.
    MonoInjectionExtension::Inject(*this);
    LowerMusic();
    if (soundBase)
        soundBase->PlaySound(SoundId::LevelUpBackground, 1, true);
    if (startup)
        startup->SetPause(true);
    const int stage = playerData ? playerData->UpgradeStage().Value() : 0;
    const LevelUpData* scheme = gameData ? FindLevelUpScheme(*gameData.Get(), stage) : nullptr;
    if (!scheme) {
        // A table without schemes would leave the battle paused behind a popup with nothing to choose.
        wb::log::Error("LevelUpPopup: no level-up scheme in the designer data; the popup closes");
        OnPressedClosePopup();
        return;
    }
    upgradeStage = stage % static_cast<int>(gameData->LevelUpSchemes().size());
    // Filled only once a scheme is found; until then key presses and card presses have no effect.
    levelUpData = *scheme;
    ShowPanels(levelUpData->LevelUpType() == ::LevelUpType::Player);
    FillCards();
    CommonEvent::SendEvent("LevelUpShow", {"stage", stage, "type", EnumName(levelUpData->LevelUpType())});
}

void LevelUpPopup::LowerMusic() {
    // With no music playing there is nothing to lower, and nothing to restore at the close.
    for (MusicWrapper* music : GetEngine().FindComponents<MusicWrapper>())
        if (wb::AudioSource* source = music->GetMySource(); source && source->IsPlaying()) {
            // The handle and the old volume are kept for OnDestroyed, and the volume must be read
            // before it is lowered: music at 0.8 drops to 0.15 * 0.8 = 0.12. The search ends at
            // the first playing source, so other music keeps its volume.
            gameMusic = music;
            musicVolume = source->Volume();
            source->SetVolume(MUSIC_VOLUME_SHARE * musicVolume);
            return;
        }
}

// One flag drives both pairs, so the ability and gun panels are never asked to show together; each
// kind other than Player counts as guns.
void LevelUpPopup::ShowPanels(bool abilities) {
    SetShown(upgradeRoots, 0, abilities);
    SetShown(upgradeHints, 0, abilities);
    SetShown(upgradeRoots, 1, !abilities);
    SetShown(upgradeHints, 1, !abilities);
}

void LevelUpPopup::FillCards() {
    const ::LevelUpType kind = levelUpData->LevelUpType();
    if (kind == ::LevelUpType::Player) {
        // Bounded by the list as well as by CARD_COUNT, so a template with fewer cards fills those
        // it has.
        for (int i = 0; i < CARD_COUNT && i < static_cast<int>(playerUpgradeItems.size()); ++i)
            if (UpgradeItem* card = playerUpgradeItems[static_cast<std::size_t>(i)].Get())
                card->Setup(playerData ? playerData->GetAbilityLevel(upgrade_offers::AbilityOf(i)) : 0);
        return;
    }
    // Only the two gun kinds go on, because the result of Gun is dereferenced below without a
    // test.
    if (kind != ::LevelUpType::SmallArms && kind != ::LevelUpType::AdditionalWeapon)
        return;
    for (int i = 0; i < CARD_COUNT && i < static_cast<int>(smallArmsItems.size()); ++i) {
        UpgradeItem* card = smallArmsItems[static_cast<std::size_t>(i)].Get();
        const GunType type = *upgrade_offers::Gun(kind, i);
        const GunData* record = gameData ? FindGunData(*gameData.Get(), type) : nullptr;
        // A slot without a card or a gun record is skipped, and the remaining cards are still
        // filled.
        if (!card || !record)
            continue;
        const std::shared_ptr<const PlayerGunInfo> owned =
            playerData ? playerData->GetGunData(type) : nullptr;
        // A gun the player does not own yet is shown at level 0 with a null info pointer.
        card->Setup(owned ? owned->GunLevel() : 0, owned.get(), *record);
    }
}

std::optional<::LevelUpType> LevelUpPopup::OfferedKind() const {
    return levelUpData ? std::optional(levelUpData->LevelUpType()) : std::nullopt;
}

void LevelUpPopup::OnPressedSelectUpgrade(int index) {
    if (chosen || !levelUpData || index < 0 || index >= CARD_COUNT)
        return;
    // Set before the choice is applied, so a press arriving during the calls below is refused too.
    chosen = true;
    Choose(index);
    if (playerLogic)
        playerLogic->SetEnemiesNextWave();
    // Read after the choice is applied, so a stage the player logic has just changed is seen at
    // its new value. An odd stage closes at once and an even one goes to the ad: 3 closes, 4
    // shows. Without player data the stage is 0, which takes the ad path.
    const int stage = playerData ? playerData->UpgradeStage().Value() : 0;
    CommonEvent::SendEvent("LevelUpSelect", {"stage", stage, "type", EnumName(levelUpData->LevelUpType()),
                                             "selected_index", index});
    if (stage % 2 != 0)
        OnPressedClosePopup();
    else
        ShowInterstitial();
}

// Plays the kind's sound and passes the choice to the player logic. Each service is tested
// separately, so a missing sound service does not stop the upgrade.
void LevelUpPopup::Choose(int index) {
    const ::LevelUpType kind = levelUpData->LevelUpType();
    switch (kind) {
    case ::LevelUpType::Player:
        if (soundBase)
            soundBase->PlaySound(SoundId::MainPersUpgrade, 1, true);
        if (playerLogic)
            playerLogic->UpgradeLevelNow(upgrade_offers::AbilityOf(index));
        break;
    case ::LevelUpType::SmallArms: {
        if (soundBase)
            soundBase->PlaySound(SoundId::WeaponRecharge, 1, true);
        const GunType type = *upgrade_offers::Gun(kind, index);
        if (playerLogic)
            playerLogic->UnlockGunAndLevelUp(type);
        // The hero takes the chosen small arm in hand.
        const GunData* record = gameData ? FindGunData(*gameData.Get(), type) : nullptr;
        WorldExt::SendMessage(GetEngine().Module<wb::EcsConversion>().World(), EquipNewWeaponEvent{record});
        break;
    }
    case ::LevelUpType::AdditionalWeapon:
        // Thrown weapons work beside the gun in hand: nothing to equip.
        if (soundBase)
            soundBase->PlaySound(SoundId::WeaponRecharge, 1, true);
        if (playerLogic)
            playerLogic->UnlockGunAndLevelUp(*upgrade_offers::Gun(kind, index));
        break;
    case ::LevelUpType::Count:
        break;
    }
}

void LevelUpPopup::ShowInterstitial() {
    IAdsWrapper<std::string>* wrapper = FindAdsWrapper(GetEngine());
    IAdsModule* module = wrapper ? wrapper->GetModule(INTERSTITIAL_ID) : nullptr;
    // The module is remembered through a component handle, which OnDestroyed can test later; a
    // module that is not a component is therefore handled like a missing one.
    auto* component = dynamic_cast<wb::Component*>(module);
    if (!module || !component) {
        // Without the module the popup would wait for ever: it closes as after an ad that could not show.
        wb::log::Error("LevelUpPopup: no ad module \"{0}\"; the popup closes without an ad", INTERSTITIAL_ID);
        OnPressedClosePopup();
        return;
    }
    adModule = component;
    // Both handlers are registered before Show, so a finish raised during that call is still
    // heard.
    finishedHandler =
        module->OnAdsShowFinished().Add([this](IAdsModule& m, bool shown) { OnAdsShowFinished(m, shown); });
    clickedHandler = module->OnAdsClicked().Add([this](IAdsModule& m) { OnAdsClicked(m); });
    if (module->Show())
        CommonEvent::SendAdEvent(AdEventAction::Show, AdType::Interstitial, AD_NETWORK, INTERSTITIAL_ID);
}

// Closes whether or not the ad was shown. Listening stops first, so OnDestroyed finds adModule
// empty and does not unsubscribe again.
void LevelUpPopup::OnAdsShowFinished(IAdsModule& module, bool /*shown*/) {
    StopListening(module);
    OnPressedClosePopup();
}

// Unsubscribes at the first click, so one ad reports at most one click. The finish handler stays,
// since the popup still waits for the ad's end.
void LevelUpPopup::OnAdsClicked(IAdsModule& module) {
    module.OnAdsClicked().Remove(std::exchange(clickedHandler, 0));
    CommonEvent::SendAdEvent(AdEventAction::Clicked, AdType::Interstitial, AD_NETWORK, INTERSTITIAL_ID);
}

// Zeroes both ids as it removes them and clears adModule, leaving the popup with no registration
// on record.
void LevelUpPopup::StopListening(IAdsModule& module) {
    module.OnAdsShowFinished().Remove(std::exchange(finishedHandler, 0));
    module.OnAdsClicked().Remove(std::exchange(clickedHandler, 0));
    adModule.Reset();
}

void LevelUpPopup::Update() {
    // Keys count only between a successful Setup and the first choice.
    if (!chosen && levelUpData)
        ReadKeys();
}

void LevelUpPopup::ReadKeys() {
    // Arrows, Enter and the gamepad reach the cards through the interface's focus; the digits pick a
    // card at once.
    const auto* input = GetEngine().FindModule<wb::Input>();
    if (!input)
        return;
    // Row i holds the main and keypad keys of card i, so keypad 2 is found in row 1 and picks
    // index 1.
    static constexpr std::array<std::array<SDL_Scancode, 2>, CARD_COUNT> DIGITS{
        {{SDL_SCANCODE_1, SDL_SCANCODE_KP_1},
         {SDL_SCANCODE_2, SDL_SCANCODE_KP_2},
         {SDL_SCANCODE_3, SDL_SCANCODE_KP_3}}};
    for (int i = 0; i < CARD_COUNT; ++i)
        for (SDL_Scancode key : DIGITS[static_cast<std::size_t>(i)])
            if (input->State().KeyPressed(key)) {
                OnPressedSelectUpgrade(i);
                // Stops at the first match; with 1 and 3 pressed in the same frame, card 0 is
                // taken.
                return;
            }
}

void LevelUpPopup::OnDestroyed() {
    // Covers a popup destroyed while still waiting for the ad: the handlers capture this object
    // and must not outlive it.
    if (auto* module = dynamic_cast<IAdsModule*>(adModule.Get()))
        StopListening(*module);
    if (startup)
        startup->SetPause(false);
    if (soundBase)
        soundBase->StopSound(SoundId::LevelUpBackground, 1);
    // The handle is empty when no music was lowered, so the initial musicVolume of 0 is never
    // written to a source.
    if (MusicWrapper* music = gameMusic.Get())
        if (wb::AudioSource* source = music->GetMySource())
            source->SetVolume(musicVolume);
}
