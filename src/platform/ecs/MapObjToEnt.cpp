/*
 * Keeps converted objects in a hash map keyed by address, each entry holding the entity and a life
 * watch on its object. Lookups by object also ask the watch, while removal and searches by entity
 * go over the raw entries.
 */
#include "platform/ecs/MapObjToEnt.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <iterator>

namespace wb {

void MapObjToEnt::Set(const GameObject& object, EcsEntity entity) {
    // Assignment replaces a whole entry, so a stale one at a reused address gets the new object's
    // watch too.
    entries[&object] = {entity, object.Watch()};
}

const MapObjToEnt::Entry* MapObjToEnt::Find(const GameObject* object) const {
    const auto it = entries.find(object);
    return it != entries.end() && it->second.object.Alive() ? &it->second : nullptr;
}

bool MapObjToEnt::ContainsKey(const GameObject* object) const {
    return Find(object) != nullptr;
}

EcsEntity MapObjToEnt::Get(const GameObject* object) const {
    const Entry* entry = Find(object);
    return entry ? entry->entity : EcsEntity{};
}

bool MapObjToEnt::Remove(const GameObject* object) {
    return entries.erase(object) > 0;
}

bool MapObjToEnt::ContainsValue(const EcsEntity& entity) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& item) { return item.second.entity == entity; });
}

void MapObjToEnt::RemoveWorld(const EcsWorld& world) {
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second.entity.World() == &world ? entries.erase(it) : std::next(it);
}

} // namespace wb
