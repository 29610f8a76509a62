/*
 * Describes the game flow's components to the global type registry: for each a name, its base if
 * it names one, the members to fill, the services to inject and the methods that can be bound by
 * name. RegisterStatesTypes is the entry point and passes the one registry through three helpers.
 * The names are plain strings beside member pointers, so renaming a C++ member does not rename its
 * string; changing a string breaks the scene data that uses the old one.
 */
#include "flow/states/StatesTypesRegistration.h"

#include "flow/states/AdsSceneLoader.h"
#include "flow/states/GameController.h"
#include "flow/states/GameResultDetails.h"
#include "flow/states/GameResultState.h"
#include "flow/states/GameState.h"
#include "flow/states/MainMenu3DAniScenario.h"
#include "flow/states/MainMenuState.h"
#include "flow/states/PauseController.h"
#include "flow/states/RecordsView.h"
#include "flow/states/SettingsController.h"
#include "flow/states/loading.h"
#include "platform/serialize/TypeRegistry.h"

namespace {

// Registers the machine and the base state. Their fields are listed once here, and derived types
// refer to them through Base.
void RegisterMachine(wb::TypeRegistry& registry) {
    registry.Component<BaseStateMachine>("BaseStateMachine")
        .Field("AutoStart", &BaseStateMachine::AutoStart)
        .Field("startState", &BaseStateMachine::startState)
        .Field("stateRoots", &BaseStateMachine::stateRoots)
        .Field("onlyComponent", &BaseStateMachine::onlyComponent)
        .Field("disablePrevState", &BaseStateMachine::disablePrevState);
    // GameController lists nothing of its own, so what can be set on it is what BaseStateMachine
    // registers.
    registry.Component<GameController>("GameController").Base<BaseStateMachine>();
    registry.Component<BaseStateMachineState>("BaseStateMachineState")
        .Field("stateObjects", &BaseStateMachineState::stateObjects);
}

// Registers the three concrete states, each with BaseStateMachineState as its base, so
// stateObjects is not repeated. A scene reference goes in as a Field, while a service such as
// playerLogic goes in as Inject and is filled by the injection call.
void RegisterStates(wb::TypeRegistry& registry) {
    registry.Component<MainMenuState>("MainMenuState")
        .Base<BaseStateMachineState>()
        .Field("uiCamera", &MainMenuState::uiCamera)
        .Field("mainmenuMusic", &MainMenuState::mainmenuMusic)
        .Inject("playerLogic", &MainMenuState::playerLogic)
        .Operation("OnPressedButtonStartLocation", &MainMenuState::OnPressedButtonStartLocation);
    registry.Component<GameState>("GameState")
        .Base<BaseStateMachineState>()
        .Field("gameStartup", &GameState::gameStartup)
        .Field("gameMusic", &GameState::gameMusic)
        .Field("soundStartZombieScream", &GameState::soundStartZombieScream)
        .Inject("playerLogic", &GameState::playerLogic)
        .Inject("playerData", &GameState::playerData)
        .Inject("battleFactory", &GameState::battleFactory)
        .Inject("uiSystem", &GameState::uiSystem);
    registry.Component<GameResultState>("GameResultState")
        .Base<BaseStateMachineState>()
        .Field("uiCamera", &GameResultState::uiCamera)
        .Field("winLoseBlocks", &GameResultState::winLoseBlocks)
        .Field("killedValue", &GameResultState::killedValue)
        .Field("lifeTimeValue", &GameResultState::lifeTimeValue)
        .Field("lastWaveValue", &GameResultState::lastWaveValue)
        .Field("music", &GameResultState::music)
        .Field("details", &GameResultState::details)
        .Inject("playerData", &GameResultState::playerData)
        .Inject("playerLogic", &GameResultState::playerLogic)
        .Inject("gameData", &GameResultState::gameData)
        .Operation("OnPressedButtonGoToMainmenu", &GameResultState::OnPressedButtonGoToMainmenu);
}

// Registers the components that are not machine states. They name no Base here, so each entry
// lists the whole of what can be set on that component.
void RegisterScreens(wb::TypeRegistry& registry) {
    registry.Component<GameResultDetails>("GameResultDetails")
        .Field("levelValue", &GameResultDetails::levelValue)
        .Field("newRecordValue", &GameResultDetails::newRecordValue)
        .Field("killsChart", &GameResultDetails::killsChart)
        .Field("weaponNames", &GameResultDetails::weaponNames)
        .Field("weaponDamages", &GameResultDetails::weaponDamages);
    // The paused flag is run-time state and is not listed, so it begins at its default of false.
    // Pause, Resume and QuitBattle are the methods offered for binding.
    registry.Component<PauseController>("PauseController")
        .Field("pauseScreen", &PauseController::pauseScreen)
        .Field("gameState", &PauseController::gameState)
        .Inject("startup", &PauseController::startup)
        .Inject("playerLogic", &PauseController::playerLogic)
        .Inject("uiSystem", &PauseController::uiSystem)
        .Operation("Pause", &PauseController::Pause)
        .Operation("Resume", &PauseController::Resume)
        .Operation("QuitBattle", &PauseController::QuitBattle);
    // The two volume operations take a float from a slider, the Set operations take the on or off
    // value, and Open and Close take nothing. Refresh, ShowPair and StoreSwitch are private
    // helpers and stay out.
    registry.Component<SettingsController>("SettingsController")
        .Field("musicVolume", &SettingsController::musicVolume)
        .Field("effectsVolume", &SettingsController::effectsVolume)
        .Field("fullscreenButtons", &SettingsController::fullscreenButtons)
        .Field("screenShakeButtons", &SettingsController::screenShakeButtons)
        .Field("damageNumbersButtons", &SettingsController::damageNumbersButtons)
        .Operation("Open", &SettingsController::Open)
        .Operation("Close", &SettingsController::Close)
        .Operation("OnMusicVolume", &SettingsController::OnMusicVolume)
        .Operation("OnEffectsVolume", &SettingsController::OnEffectsVolume)
        .Operation("SetSoundMode", &SettingsController::SetSoundMode)
        .Operation("SetMusicMode", &SettingsController::SetMusicMode)
        .Operation("SetFullscreen", &SettingsController::SetFullscreen)
        .Operation("SetScreenShake", &SettingsController::SetScreenShake)
        .Operation("SetDamageNumbers", &SettingsController::SetDamageNumbers);
    registry.Component<RecordsView>("RecordsView")
        .Field("bestTimeValue", &RecordsView::bestTimeValue)
        .Field("mostKillsValue", &RecordsView::mostKillsValue)
        .Field("highestWaveValue", &RecordsView::highestWaveValue);
    // Only the two line markers are listed: zombieAnimators and zombiesTr are rebuilt from the
    // child objects in Start.
    registry.Component<MainMenu3DAniScenario>("MainMenu3DAniScenario")
        .Field("startPoint", &MainMenu3DAniScenario::startPoint)
        .Field("finishPoint", &MainMenu3DAniScenario::finishPoint);
    // Has no fields, because its preference key and both scene names are constants in the class.
    registry.Component<loading>("loading");
    registry.Component<AdsSceneLoader>("AdsSceneLoader")
        .Field("nextScene", &AdsSceneLoader::nextScene)
        .Field("answerKey", &AdsSceneLoader::answerKey);
}

} // namespace

void RegisterStatesTypes() {
    auto& registry = wb::TypeRegistry::Global();
    // Goes first so that BaseStateMachineState is registered before RegisterStates names it as a
    // base.
    RegisterMachine(registry);
    RegisterStates(registry);
    RegisterScreens(registry);
}
