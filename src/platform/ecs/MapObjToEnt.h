#pragma once
#include "platform/core/Liveness.h"
#include "platform/ecs/EcsEntity.h"

#include <unordered_map>

namespace wb {

class GameObject;

/// Converted scene objects and their entities. An entry whose object has been destroyed stays
/// (as a value) until removed, but its key no longer matches: a new object that happens to get the
/// freed object's address is never mistaken for a converted one.
class MapObjToEnt {
public:
    void Set(const GameObject& object, EcsEntity entity);
    [[nodiscard]] bool ContainsKey(const GameObject* object) const;
    /// The object's entity, or the null handle when it has none.
    [[nodiscard]] EcsEntity Get(const GameObject* object) const;
    /// Returns whether there was an entry.
    bool Remove(const GameObject* object);
    [[nodiscard]] bool ContainsValue(const EcsEntity& entity) const;
    /// Drops every entry whose entity belongs to the world (it is being destroyed).
    void RemoveWorld(const EcsWorld& world);

private:
    struct Entry {
        EcsEntity entity;
        LifeWatch object;
    };
    const Entry* Find(const GameObject* object) const;

    std::unordered_map<const GameObject*, Entry> entries;
};

} // namespace wb
