#pragma once
#include "platform/ecs/EcsSystems.h"

namespace wb {

class Engine;

/// Added first to the per-frame group: at pre-init it makes the group's world the world for
/// conversion and converts every marked object, so all later init steps see their entities; when
/// the group is destroyed it forgets that world again.
class EcsConversionSystem final : public IEcsPreInitSystem, public IEcsDestroySystem {
public:
    explicit EcsConversionSystem(Engine& engine) : engine(engine) {}

    void Declare(EcsInjector& inj) override { inj.Fields(world); }
    void PreInit() override;
    void Destroy() override;

private:
    Engine& engine;
    EcsWorld* world = nullptr;
};

} // namespace wb
