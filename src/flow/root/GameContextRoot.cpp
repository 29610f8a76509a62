#include "flow/root/GameContextRoot.h"

#include "battle/Startup.h"
#include "data/GameData.h"
#include "data/PlayerLogic.h"
#include "flow/SceneContext.h"

void GameContextRoot::SetupContainers() {
    wb::Container& container = GetContainer();
    container.Bind<IGameData, GameData>(SERVICES_OBJECT);
    container.Bind<IStartup, Startup>(SERVICES_OBJECT);
    // One PlayerLogic serves both, so every reader of the hero's data sees what the rules change.
    container.Bind<IPlayerData, PlayerData>(SERVICES_OBJECT);
    container.Bind<IPlayerLogic, PlayerLogic>(SERVICES_OBJECT);
    container.Bind<ISceneContext, SceneContext>(SERVICES_OBJECT);
}
