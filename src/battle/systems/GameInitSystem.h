#pragma once
#include "platform/ecs/EcsSystems.h"

class IPlayerData;

/// Puts the hero's data in its start state when the battle is set up.
class GameInitSystem final : public wb::IEcsInitSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Init() override;

private:
    IPlayerData* playerData = nullptr;
};
