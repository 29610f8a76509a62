#pragma once
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "flow/BaseStateMachine.h"
#include "platform/di/Service.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "sound/MusicWrapper.h"

#include <string>
#include <vector>

class GameResultDetails;
class IAdsModule;

/// The results screen: reports the battle to analytics, shows win or loss, the kills, the time
/// survived, the last wave and the damage of each weapon; its button tears the battle down, shows an
/// interstitial and loads the game scene again, which starts at the main menu.
class GameResultState : public BaseStateMachineState {
public:
    static constexpr const char* SCREEN_EVENT = "GameResults";
    static constexpr const char* BATTLE_FINISHED_EVENT = "BattleFinished";
    static constexpr const char* INTERSTITIAL_ID = "interstitial";
    static constexpr const char* AD_NETWORK = "appodeal";
    static constexpr const char* GAME_SCENE = "game";
    /// The battle is reported as this level of the progression.
    static constexpr int LEVEL_INDEX = 1;

    void OnStartState(IStateMachine& machine, const StateArgs& args) override;
    void OnEndState() override;
    /// Bound to the results screen's button.
    void OnPressedButtonGoToMainmenu();

    wb::Handle<wb::Camera> uiCamera;
    /// [0] shown on a win, [1] on a loss.
    std::vector<wb::Handle<wb::GameObject>> winLoseBlocks;
    wb::Handle<wb::Text> killedValue;
    wb::Handle<wb::Text> lifeTimeValue;
    wb::Handle<wb::Text> lastWaveValue;
    wb::Handle<MusicWrapper> music;
    /// The level, the records and the kills chart; may be empty.
    wb::Handle<GameResultDetails> details;
    wb::Service<IPlayerData> playerData;
    wb::Service<IPlayerLogic> playerLogic;
    /// The guns' titles for the damage list.
    wb::Service<IGameData> gameData;

protected:
    void OnDestroyed() override;

private:
    void OnAdsClicked(IAdsModule& module);
    void OnAdsShowFinished(IAdsModule& module, bool shown);
    /// Stops listening to the interstitial.
    void Unsubscribe();

    /// The interstitial listened to; a single instance kept across scene loads, so it outlives this state.
    IAdsModule* interstitial = nullptr;
    wb::LifeWatch interstitialLife;
    int finishedHandler = 0;
    int clickedHandler = 0;
    /// The button was pressed: the way back is under way and a second press does nothing.
    bool leaving = false;
};
