/*
 * Shows and reports a finished battle, then leads back to the menu. OnStartState injects the
 * services first, because the figures for analytics, the labels and the details panel come from
 * them. The button handler destroys the battle, subscribes to the interstitial and shows it; the
 * finish event then unsubscribes and loads the scene, which happens directly when there is no ad
 * module. The handler ids and the module pointer are shared by these steps and reset in
 * Unsubscribe.
 */
#include "flow/states/GameResultState.h"

#include "base/Converter.h"
#include "base/IAdsWrapper.h"
#include "battle/Startup.h"
#include "flow/ContextRoot.h"
#include "flow/states/GameResultDetails.h"
#include "flow/states/GameState.h"
#include "flow/states/ScreenMusic.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "services/analytics/CommonEvent.h"

namespace {
void Show(const wb::Handle<wb::Text>& label, std::string text) {
    if (wb::Text* t = label.Get())
        t->text = std::move(text);
}
} // namespace

void GameResultState::OnStartState(IStateMachine& machine, const StateArgs& args) {
    BaseStateMachineState::OnStartState(machine, args);
    MonoInjectionExtension::Inject(*this);
    UseAsScreenMusic(music);
    leaving = false;
    CommonEvent::SendScreenEvent(SCREEN_EVENT);

    // Without the service the result is Unknown, which hides both the win and the loss block and
    // is reported as Fail in the progress event.
    const LevelResultState result =
        playerLogic ? playerLogic->LevelResultState().Value() : LevelResultState::Unknown;
    const int killed = playerData ? playerData->KilledEnemies().Value() : 0;
    // Whole seconds, truncated toward zero.
    const int seconds = playerData ? static_cast<int>(playerData->LastGameTime().Value()) : 0;
    // One is added to the stored wave, so 4 is shown and reported as wave 5, and missing player
    // data gives 1.
    const int lastWave = (playerData ? playerData->CurEnemiesWave().Value() : 0) + 1;
    CommonEvent::SendProgressEvent(result == LevelResultState::Win ? EventProgressionStatus::Complete
                                                                   : EventProgressionStatus::Fail,
                                   LEVEL_INDEX, killed);
    CommonEvent::SendEvent(BATTLE_FINISHED_EVENT, {"result", EnumName(result), "killed", killed, "time",
                                                   seconds, "last_wave", lastWave});

    if (wb::Camera* camera = uiCamera.Get())
        camera->SetClearMode(wb::ClearMode::SolidColor);
    // Entry 0 follows Win and entry 1 follows Lose. A shorter list is accepted, and entries past
    // the second are left as they are.
    for (std::size_t i = 0; i < winLoseBlocks.size() && i < 2; ++i)
        if (wb::GameObject* block = winLoseBlocks[i].Get())
            block->SetActive(result == (i == 0 ? LevelResultState::Win : LevelResultState::Lose));
    Show(killedValue, "Killed: " + std::to_string(killed));
    Show(lifeTimeValue, "Life time: " + Converter::SecondsToTimeString(seconds));
    Show(lastWaveValue, "Last wave: " + std::to_string(lastWave));
    if (GameResultDetails* more = details.Get()) {
        // GameState::ToNextState puts the timeline first in the list. The pointer form of any_cast
        // gives null instead of throwing when the first entry has another type, and the chart then
        // gets an empty timeline.
        const auto* kills = args.empty() ? nullptr : std::any_cast<GameState::KillsTimeline>(&args.front());
        more->Fill(playerData.Get(), seconds, killed, lastWave, kills ? *kills : GameState::KillsTimeline{});
        const IPlayerData* data = playerData.Get();
        more->ShowWeaponDamage(data ? WeaponDamageRows(*data, gameData.Get())
                                    : std::vector<WeaponDamageRow>{});
    }
    if (MusicWrapper* player = music.Get())
        player->Play();
}

void GameResultState::OnEndState() {
    BaseStateMachineState::OnEndState();
}

void GameResultState::OnPressedButtonGoToMainmenu() {
    if (leaving)
        return;
    leaving = true;
    // GameContextRoot binds the other services to the same object as Startup, so nothing below may
    // count on playerData, playerLogic or gameData.
    if (auto* startup = GetEngine().FindComponent<Startup>())
        GetEngine().Destroy(startup->Owner());
    IAdsWrapper<std::string>* ads = FindAdsWrapper(GetEngine());
    interstitial = ads ? ads->GetModule(INTERSTITIAL_ID) : nullptr;
    if (!interstitial) {
        // No ad service in this scene: straight back to the menu.
        wb::log::Warning("No \"{0}\" ad module; the game scene is loaded without an ad", INTERSTITIAL_ID);
        GetEngine().Module<wb::Resources>().LoadScene(GAME_SCENE);
        return;
    }
    // The watch tells Unsubscribe whether the module still exists before it uses the raw pointer.
    if (const auto* component = dynamic_cast<const wb::Component*>(interstitial))
        interstitialLife = component->Watch();
    // The callbacks capture a handle instead of this, so an event arriving after the state is gone
    // finds null and does nothing.
    const wb::Handle<GameResultState> self(this);
    finishedHandler = interstitial->OnAdsShowFinished().Add([self](IAdsModule& module, bool shown) {
        if (GameResultState* state = self.Get())
            state->OnAdsShowFinished(module, shown);
    });
    clickedHandler = interstitial->OnAdsClicked().Add([self](IAdsModule& module) {
        if (GameResultState* state = self.Get())
            state->OnAdsClicked(module);
    });
    // Both handlers are in place before this call, so events raised while it runs are caught too.
    if (interstitial->Show())
        CommonEvent::SendAdEvent(AdEventAction::Show, AdType::Interstitial, AD_NETWORK, INTERSTITIAL_ID);
}

void GameResultState::OnAdsClicked(IAdsModule& module) {
    // Removed at the first click, so further clicks on the same ad send no second event.
    module.OnAdsClicked().Remove(clickedHandler);
    clickedHandler = 0;
    CommonEvent::SendAdEvent(AdEventAction::Clicked, AdType::Interstitial, AD_NETWORK, INTERSTITIAL_ID);
}

// The shown flag is ignored: a finish event without a shown ad loads the game scene just the same.
void GameResultState::OnAdsShowFinished(IAdsModule& /*module*/, bool /*shown*/) {
    Unsubscribe();
    GetEngine().Module<wb::Resources>().LoadScene(GAME_SCENE);
}

void GameResultState::Unsubscribe() {
    // The pointer is null until the button finds a module and again after the first call here, so
    // the call from OnDestroyed does nothing once the ad has finished.
    if (interstitial && interstitialLife.Alive()) {
        interstitial->OnAdsShowFinished().Remove(finishedHandler);
        interstitial->OnAdsClicked().Remove(clickedHandler);
    }
    interstitial = nullptr;
    finishedHandler = clickedHandler = 0;
}

void GameResultState::OnDestroyed() {
    // The module outlives the game scene: it must not call back into a state that is gone.
    Unsubscribe();
}
