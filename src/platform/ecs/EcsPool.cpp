#include "platform/ecs/EcsPool.h"

#include <algorithm>

namespace wb::detail {

void EcsPoolBase::GrowSlotIndex(int entity) {
    slotOf.resize(std::max<size_t>(entity + 1, slotOf.size() * 2), -1);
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
