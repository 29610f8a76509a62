/*
 * Adds up frame time and, at the limit, removes the entity and its map entry before the object
 * whose address is their key.
 */
#include "factory/DestroyAfterSeconds.h"

#include "platform/core/Clock.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/scene/Engine.h"

void DestroyAfterSeconds::Update() {
    age += Clock().deltaTime;
    if (age < seconds)
        return;
    wb::MapObjToEnt& map = GetEngine().Module<wb::EcsConversion>().Map();
    if (map.ContainsKey(&Owner())) {
        map.Get(&Owner()).Destroy();
        map.Remove(&Owner());
    }
    GetEngine().Destroy(Owner());
}
