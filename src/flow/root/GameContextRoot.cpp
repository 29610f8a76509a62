/*
 * Lists which component class serves each service interface, all on the one scene object named by
 * SERVICES_OBJECT.
 */
#include "flow/root/GameContextRoot.h"

#include "battle/Startup.h"
#include "data/GameData.h"
#include "data/PlayerLogic.h"
#include "factory/BattleFactory.h"
#include "flow/SceneContext.h"
#include "sound/SoundBase.h"
#include "ui/UISystem.h"

void GameContextRoot::SetupContainers() {
    // ContextRoot::OnCreated creates the container just before it calls this method; called any
    // earlier, GetContainer() would dereference a null pointer.
    wb::Container& container = GetContainer();
    container.Bind<IUISystem, UISystem>(SERVICES_OBJECT);
    container.Bind<IGameData, GameData>(SERVICES_OBJECT);
    container.Bind<IBattleFactory, BattleFactory>(SERVICES_OBJECT);
    container.Bind<IStartup, Startup>(SERVICES_OBJECT);
    // One PlayerLogic serves both, so every reader of the hero's data sees what the rules change.
    container.Bind<IPlayerData, PlayerData>(SERVICES_OBJECT);
    container.Bind<IPlayerLogic, PlayerLogic>(SERVICES_OBJECT);
    container.Bind<ISceneContext, SceneContext>(SERVICES_OBJECT);
    container.Bind<ISoundBase, SoundBase>(SERVICES_OBJECT);
}
