/*
 * Grows a pool's slot index and slot list, and returns deferred slots to the free list.
 */
#include "platform/ecs/EcsPool.h"

namespace wb::detail {

// Ids gained here start at -1, meaning no record.
void EcsPoolBase::ReserveEntities(int count) {
    if (count > static_cast<int>(slotOf.size()))
        slotOf.resize(count, -1);
}

int EcsPoolBase::AppendSlot(int entity) {
    ownerOf.push_back(entity);
    return static_cast<int>(ownerOf.size()) - 1;
}

void EcsPoolBase::ReleaseDeferred() {
    freeSlots.insert(freeSlots.end(), deferredSlots.begin(), deferredSlots.end());
    deferredSlots.clear();
}

} // namespace wb::detail
