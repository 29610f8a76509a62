/*
 * Counts up from 0 separately for record, filter and service types; the counters are atomic, so
 * concurrent first uses get different numbers.
 */
#include "platform/ecs/EcsTypeIndex.h"

#include <atomic>

namespace wb::detail {

int NextEcsRecordTypeIndex() {
    static std::atomic<int> next{0};
    return next++;
}

int NextEcsFilterTypeIndex() {
    static std::atomic<int> next{0};
    return next++;
}

int NextEcsServiceTypeIndex() {
    static std::atomic<int> next{0};
    return next++;
}

} // namespace wb::detail
