/*
 * Ties the data components' members and operations to the string names by which the registry knows
 * them. The strings are separate from the C++ identifiers, so a renamed member needs only its
 * pointer changed here, while a renamed string also affects the data that uses it.
 */
#include "data/DataTypesRegistration.h"

#include "data/GameData.h"
#include "data/PlayerLogic.h"
#include "platform/serialize/TypeRegistry.h"

void RegisterDataTypes() {
    auto& registry = wb::TypeRegistry::Global();
    registry.Component<GameData>("GameData")
        .Field("levelsProfile", &GameData::levelsProfile)
        .Field("gunsProfile", &GameData::gunsProfile)
        .Field("enemiesProfile", &GameData::enemiesProfile)
        .Field("enemyWavesProfile", &GameData::enemyWavesProfile)
        .Field("levelUpProfile", &GameData::levelUpProfile);
    registry.Component<PlayerData>("PlayerData").Inject("gameData", &PlayerData::gameData);
    // `gameData` is listed once, on the base.
    registry.Component<PlayerLogic>("PlayerLogic")
        .Base<PlayerData>()
        .Inject("uiSystem", &PlayerLogic::uiSystem)
        .Inject("startup", &PlayerLogic::startup)
        .Inject("battleFactory", &PlayerLogic::battleFactory)
        .Operation("StartBattle", &PlayerLogic::StartBattle)
        .Operation("LevelUpNow", &PlayerLogic::LevelUpNow);
}
