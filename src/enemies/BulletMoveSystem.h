#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

class IBattleFactory;

namespace wb {
struct GameClock;
}

/// Each frame every tagged bullet flies on along its own axes and is removed when its life is out.
class BulletMoveSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    const wb::GameClock* clock = nullptr;
    IBattleFactory* battleFactory = nullptr;
    wb::EcsFilter<wb::Inc<BulletTag, MovableModelComponent>>* filterBullets = nullptr;
};
