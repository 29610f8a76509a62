#include "platform/ecs/EcsConversionSystem.h"

#include "platform/ecs/EcsConversion.h"

namespace wb {

void EcsConversionSystem::PreInit() {
    engine.Module<EcsConversion>().Begin(*world);
}

void EcsConversionSystem::Destroy() {
    engine.Module<EcsConversion>().End(*world);
}

} // namespace wb
