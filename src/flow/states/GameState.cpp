/*
 * Runs one battle from its start to the hand-over to the results. OnStartState injects the
 * services, then starts the battle at once or leaves that to the tutorial popup's close event.
 * StartGameAfterTutorial sets up the world and the factory before StartBattle, then watches the
 * level result and samples the kills on a timer. The result starts a delay that ends in
 * ToNextState, and OnEndState drops the subscriptions held in disposables.
 */
#include "flow/states/GameState.h"

#include "flow/ContextRoot.h"
#include "flow/states/ScreenMusic.h"
#include "platform/app/FrameServices.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/reactive/Observable.h"
#include "services/analytics/CommonEvent.h"
#include "ui/BasePopup.h"

void GameState::OnStartState(IStateMachine& machine, const StateArgs& args) {
    BaseStateMachineState::OnStartState(machine, args);
    MonoInjectionExtension::Inject(*this);
    UseAsScreenMusic(gameMusic);
    CommonEvent::SendScreenEvent(SCREEN_EVENT);
    killsOverTime.clear();
    // The order of the tests matters: with offerTutorial off, NeedShowTutorialControl is not
    // called and the stored flag is not used up.
    if (offerTutorial && NeedShowTutorialControl()) {
        BasePopup* tutorial = uiSystem ? uiSystem->OpenPopup(TUTORIAL_POPUP, {}) : nullptr;
        if (tutorial) {
            const wb::Handle<GameState> self(this);
            tutorial->OnClose.Add([self] {
                if (GameState* state = self.Get())
                    state->StartGameAfterTutorial();
            });
            return;
        }
    }
    StartGameAfterTutorial();
}

bool GameState::NeedShowTutorialControl() {
    wb::Preferences* prefs = GetEngine().Module<wb::PreferencesModule>().Store();
    // Without a preference store this stays 0, so the tutorial is offered in each battle.
    const int shown = prefs ? prefs->GetInt(TUTORIAL_SHOWED, 0) : 0;
    if (prefs)
        prefs->SetInt(TUTORIAL_SHOWED, 1);
    return shown != 1;
}

void GameState::StartGameAfterTutorial() {
    if (Startup* startup = gameStartup.Get())
        startup->Setup();
    if (IBattleFactory* factory = battleFactory.Get())
        factory->Setup();
    auto& scheduler = GetEngine().Module<wb::ReactiveModule>().Scheduler();
    if (IPlayerLogic* logic = playerLogic.Get()) {
        logic->StartBattle();
        const wb::Handle<GameState> self(this);
        logic->LevelResultState()
            .ObserveOnMainThread(scheduler)
            .Subscribe([self, &scheduler](const LevelResultState& result) {
                GameState* state = self.Get();
                if (!state || result == LevelResultState::Unknown)
                    return;
                // Closes the timeline at the moment of the result. With battleRunning false
                // afterwards, neither the timer nor ToNextState adds a sample during the delay: a
                // win at 12 seconds gives samples at about 0, 5, 10 and 12.
                state->SampleKills();
                state->battleRunning = false;
                // An interval repeats, so clearing disposables in OnEndState is what keeps
                // ToNextState from being called again every 4 seconds.
                wb::reactive::Observable::Interval(scheduler, RESULT_DELAY_SECONDS)
                    .Subscribe([self](long) {
                        if (GameState* s = self.Get())
                            s->ToNextState();
                    })
                    .AddTo(state->disposables);
            })
            .AddTo(disposables);
    }
    battleRunning = true;
    // Must be set before the first SampleKills, which subtracts it from the clock to put the first
    // point at 0.
    battleStartedAt = GetEngine().Clock().time;
    SampleKills();
    const wb::Handle<GameState> self(this);
    wb::reactive::Observable::Interval(scheduler, KILLS_SAMPLE_SECONDS)
        .Subscribe([self](long) {
            if (GameState* state = self.Get(); state && state->battleRunning)
                state->SampleKills();
        })
        .AddTo(disposables);
    if (MusicWrapper* music = gameMusic.Get())
        music->Play();
    if (SoundWrapper* scream = soundStartZombieScream.Get())
        scream->Play(0.0f);
}

void GameState::SampleKills() {
    const int kills = playerData ? playerData->KilledEnemies().Value() : 0;
    killsOverTime.emplace_back(GetEngine().Clock().time - battleStartedAt, static_cast<float>(kills));
}

void GameState::ToNextState(StateArgs args) {
    // Still true only when the state is left before a result came in; the closing sample is then
    // taken here.
    if (battleRunning)
        SampleKills();
    battleRunning = false;
    // Goes in front, so whatever the caller passed moves back by one place.
    args.insert(args.begin(), killsOverTime);
    BaseStateMachineState::ToNextState(std::move(args));
}

void GameState::OnEndState() {
    BaseStateMachineState::OnEndState();
    disposables.Clear();
    battleRunning = false;
    if (IPlayerLogic* logic = playerLogic.Get())
        logic->FinishBattle();
    if (MusicWrapper* music = gameMusic.Get())
        music->FadeVolumeTo(0.0f, MUSIC_FADE_SECONDS, false);
}
