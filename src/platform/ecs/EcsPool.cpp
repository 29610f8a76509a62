#include "platform/ecs/EcsPool.h"

#include <algorithm>
#include <cassert>

namespace wb::detail {

int EcsPoolBase::Acquire(int entity, int entityCapacity) {
    if (entity >= static_cast<int>(slotOf.size()))
        slotOf.resize(std::max(entity + 1, entityCapacity), -1);
    assert(slotOf[entity] < 0 && "entity already has a record of this type");
    int slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
        ownerOf[slot] = entity;
    } else {
        slot = static_cast<int>(ownerOf.size());
        ownerOf.push_back(entity);
    }
    slotOf[entity] = slot;
    return slot;
}

void EcsPoolBase::Remove(int entity, bool deferSlot) {
    const int slot = slotOf[entity];
    assert(slot >= 0 && "entity has no record of this type");
    Reset(slot);
    slotOf[entity] = -1;
    ownerOf[slot] = -1;
    (deferSlot ? deferredSlots : freeSlots).push_back(slot);
}

void EcsPoolBase::ReleaseDeferred() {
    freeSlots.insert(freeSlots.end(), deferredSlots.begin(), deferredSlots.end());
    deferredSlots.clear();
}

} // namespace wb::detail
