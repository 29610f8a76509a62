#pragma once
#include "base/Events.h"
#include "platform/ecs/EcsFilter.h"
#include "platform/ecs/EcsSystems.h"

class IPlayerLogic;
class ISoundBase;

namespace wb {
class MapObjToEnt;
}

/// Credits each touched bonus to the hero once, plays a pickup sound and removes the bonus with its
/// entity. An event for a bonus already gone ends the frame's pickups.
class BonusTakeSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    /// The taken bonus leaves it with its entity.
    wb::MapObjToEnt* map = nullptr;
    IPlayerLogic* playerLogic = nullptr;
    ISoundBase* soundBase = nullptr;
    wb::EcsFilter<wb::Inc<CollideWithBonusEvent>>* filter = nullptr;
};
