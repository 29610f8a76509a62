#pragma once
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/IUISystem.h"
#include "battle/Startup.h"
#include "flow/BaseStateMachine.h"
#include "platform/di/Service.h"
#include "platform/reactive/CompositeDisposable.h"
#include "sound/MusicWrapper.h"
#include "sound/SoundWrapper.h"

#include <glm/vec2.hpp>

#include <vector>

/// The battle: the control tutorial in the first battle of the installation, then the entity world,
/// the factory, the music and the scream; four seconds after the battle is won or lost it moves on to
/// the results. The world keeps running after the state ends, until the results screen destroys it.
class GameState : public BaseStateMachineState {
public:
    static constexpr const char* SCREEN_EVENT = "Game";
    static constexpr const char* TUTORIAL_POPUP = "UIPopups/TutorialControlPopup";
    /// Preference: 1 once the tutorial has been offered.
    static constexpr const char* TUTORIAL_SHOWED = "TUTORIAL_SHOWED";
    /// Seconds from the result to the results screen.
    static constexpr float RESULT_DELAY_SECONDS = 4.0f;
    static constexpr float MUSIC_FADE_SECONDS = 1.0f;
    /// Seconds between two samples of the kill count for the results chart.
    static constexpr float KILLS_SAMPLE_SECONDS = 5.0f;

    void OnStartState(IStateMachine& machine, const StateArgs& args) override;
    void OnEndState() override;
    /// Ends the battle's kill record and hands it to the results: the argument list's first entry
    /// is the KillsOverTime() of this battle.
    void ToNextState(StateArgs args) override;
    using BaseStateMachineState::ToNextState;

    /// The battle has started (after the tutorial) and not ended.
    [[nodiscard]] bool BattleRunning() const { return battleRunning; }
    /// Kill counts of the battle: (seconds since its start, kills), from (0, 0) to its end.
    using KillsTimeline = std::vector<glm::vec2>;
    [[nodiscard]] const KillsTimeline& KillsOverTime() const { return killsOverTime; }

    /// Offer the control tutorial in the first battle of the installation (off for a battle started
    /// from the command line).
    bool offerTutorial = true;
    wb::Handle<Startup> gameStartup;
    wb::Handle<MusicWrapper> gameMusic;
    wb::Handle<SoundWrapper> soundStartZombieScream;
    wb::Service<IPlayerLogic> playerLogic;
    wb::Service<IPlayerData> playerData;
    wb::Service<IBattleFactory> battleFactory;
    wb::Service<IUISystem> uiSystem;
    wb::reactive::CompositeDisposable disposables;

private:
    void StartGameAfterTutorial();
    /// Reads the tutorial flag and sets it: true only the first time.
    bool NeedShowTutorialControl();
    void SampleKills();

    bool battleRunning = false;
    float battleStartedAt = 0.0f;
    KillsTimeline killsOverTime;
};
