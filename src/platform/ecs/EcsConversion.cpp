/*
 * Turns marked scene objects into entities of the current world, either all at once in Begin or
 * singly through Convert. End clears the handles again.
 */
#include "platform/ecs/EcsConversion.h"

#include "platform/ecs/ConvertToEntity.h"
#include "platform/ecs/EcsProvider.h"

namespace wb {

EcsEntity EcsConversion::Convert(ConvertToEntity& marker) {
    // Begin and a later Start may both reach a marker, so one that already has a handle into this
    // world is left alone.
    if (!world || marker.entity.World() == world)
        return marker.entity;
    GameObject& object = marker.Owner();
    const EcsEntity entity = world->NewEntity();
    for (EcsProviderBase* provider : object.GetComponents<EcsProviderBase>())
        provider->Provide(entity);
    map.Set(object, entity);
    marker.entity = entity;
    return entity;
}

void EcsConversion::Begin(EcsWorld& target) {
    // Must be set first, since Convert does nothing without a world.
    world = &target;
    for (ConvertToEntity* marker : engine.FindComponents<ConvertToEntity>())
        Convert(*marker);
}

void EcsConversion::End(EcsWorld& ending) {
    // Handles into the ending world must not survive it: it may be freed right after.
    for (ConvertToEntity* marker : engine.FindComponents<ConvertToEntity>(true))
        if (marker->entity.World() == &ending)
            marker->entity = {};
    map.RemoveWorld(ending);
    // Another world may have become current since, and then it stays.
    if (world == &ending)
        world = nullptr;
}

} // namespace wb
