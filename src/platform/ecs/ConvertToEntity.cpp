/*
 * Passes the marker to the engine's conversion module on its first start.
 */
#include "platform/ecs/ConvertToEntity.h"

#include "platform/ecs/EcsConversion.h"
#include "platform/scene/Engine.h"

namespace wb {

void ConvertToEntity::Start() {
    GetEngine().Module<EcsConversion>().Convert(*this);
}

} // namespace wb
