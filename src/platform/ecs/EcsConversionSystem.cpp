/*
 * Opens conversion into the group's world at pre-init and closes it on destroy.
 */
#include "platform/ecs/EcsConversionSystem.h"

#include "platform/ecs/EcsConversion.h"

namespace wb {

void EcsConversionSystem::PreInit() {
    conversion->Begin(*world);
}

void EcsConversionSystem::Destroy() {
    conversion->End(*world);
}

} // namespace wb
