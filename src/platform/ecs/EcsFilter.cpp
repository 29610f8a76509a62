/*
 * Stores a filter's entities in a dense array, with a parallel array of record slots for each
 * included type and indexOf leading from entity id to position. Insert appends and Erase fills the
 * gap with the last entry, so order is not kept.
 */
#include "platform/ecs/EcsFilter.h"

#include "platform/ecs/EcsWorld.h"

#include <algorithm>
#include <cassert>

namespace wb {

EcsFilterBase::EcsFilterBase(EcsWorld& world, std::initializer_list<detail::EcsPoolBase*> includeList,
                             std::initializer_list<detail::EcsPoolBase*> excludeList)
    : world(&world), includeCount(static_cast<int>(includeList.size())),
      excludeCount(static_cast<int>(excludeList.size())) {
    std::copy(includeList.begin(), includeList.end(), includes.begin());
    std::copy(excludeList.begin(), excludeList.end(), excludes.begin());
    for (int k = 0; k < includeCount; ++k)
        includeBits[k] = includes[k]->Bit();
    for (int k = 0; k < excludeCount; ++k)
        excludeBits[k] = excludes[k]->Bit();
    for ([[maybe_unused]] auto* excluded : excludeList)
        assert(std::find(includeList.begin(), includeList.end(), excluded) == includeList.end() &&
               "a filter cannot include and exclude the same type");
}

EcsEntity EcsFilterBase::GetEntity(int index) const {
    return world->HandleOf(entities[index]);
}

void EcsFilterBase::Lock() {
    ++lockCount;
    world->OnFilterLocked();
}

void EcsFilterBase::Unlock() {
    assert(lockCount > 0 && "filter unlocked more often than locked");
    if (--lockCount == 0 && !queued.empty()) {
        // Replayed in arrival order, because an entity that left and came back must be erased
        // before Insert can accept it again.
        for (const QueuedChange& change : queued)
            change.add ? Insert(change.entity) : Erase(change.entity);
        queued.clear();
    }
    world->OnFilterUnlocked();
}

void EcsFilterBase::Insert(int entity) {
    // Grows to at least double: id 100 with 64 entries gives 128, the new ones marked absent by
    // -1.
    if (entity >= static_cast<int>(indexOf.size()))
        indexOf.resize(std::max<size_t>(entity + 1, indexOf.size() * 2), -1);
    assert(indexOf[entity] < 0 && "entity already in the filter");
    indexOf[entity] = static_cast<int32_t>(entities.size());
    entities.push_back(entity);
    // The slot is read now, so every included record must already be attached.
    for (int k = 0; k < includeCount; ++k)
        slots[k].push_back(includes[k]->SlotOf(entity));
}

void EcsFilterBase::Erase(int entity) {
    const int index = indexOf[entity];
    assert(index >= 0 && "entity not in the filter");
    const int last = static_cast<int>(entities.size()) - 1;
    const int moved = entities[last];
    // Erasing 8 from [7, 8, 9] moves 9 into index 1 and leaves [7, 9].
    entities[index] = moved;
    indexOf[moved] = index;
    entities.pop_back();
    for (int k = 0; k < includeCount; ++k) {
        slots[k][index] = slots[k][last];
        slots[k].pop_back();
    }
    // Has to come after the move: when the entity is itself the last one, indexOf[moved] has just
    // written its old index back.
    indexOf[entity] = -1;
}

} // namespace wb
