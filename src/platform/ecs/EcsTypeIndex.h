#pragma once

namespace wb::detail {

/// Dense indices handed out per family (record types, filter types) on first use, so worlds can
/// keep their pools and filters in plain arrays instead of hash maps.
int NextEcsRecordTypeIndex();
int NextEcsFilterTypeIndex();

template <class T> [[gnu::always_inline]] inline int EcsRecordTypeIndex() {
    static const int index = NextEcsRecordTypeIndex();
    return index;
}

template <class F> int EcsFilterTypeIndex() {
    static const int index = NextEcsFilterTypeIndex();
    return index;
}

} // namespace wb::detail
