#pragma once

/// Registers the state machine and its states for scene files: "BaseStateMachine", "GameController",
/// "BaseStateMachineState", "MainMenuState", "GameState", "GameResultState", "GameResultDetails",
/// "PauseController", "SettingsController", "RecordsView", "MainMenu3DAniScenario", "loading" and
/// "AdsSceneLoader".
void RegisterStatesTypes();
