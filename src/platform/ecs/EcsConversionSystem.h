#pragma once
#include "platform/ecs/EcsSystems.h"

namespace wb {

class EcsConversion;

/// Added first to the per-frame group: at pre-init it makes the group's world the world for
/// conversion and converts every marked object, so all later init steps see their entities; when
/// the group is destroyed it forgets that world again. Needs the engine's `EcsConversion` registered
/// as a service of the group.
class EcsConversionSystem final : public IEcsPreInitSystem, public IEcsDestroySystem {
public:
    void Declare(EcsInjector& inj) override { inj.Fields(world, conversion); }
    void PreInit() override;
    void Destroy() override;

private:
    EcsWorld* world = nullptr;
    EcsConversion* conversion = nullptr;
};

} // namespace wb
