#pragma once
#include <type_traits>

namespace wb::detail {

/// Dense indices handed out per family (record types, filter types, service types) on first use, so
/// worlds can keep their pools and filters in plain arrays instead of hash maps, and services are
/// matched to fields by a number.
int NextEcsRecordTypeIndex();
int NextEcsFilterTypeIndex();
int NextEcsServiceTypeIndex();

template <class T> [[gnu::always_inline]] inline int EcsRecordTypeIndex() {
    static const int index = NextEcsRecordTypeIndex();
    return index;
}

template <class F> int EcsFilterTypeIndex() {
    static const int index = NextEcsFilterTypeIndex();
    return index;
}

/// `const T` shares the index of `T`: constness is matched separately.
template <class T> int EcsServiceTypeIndex() {
    if constexpr (std::is_const_v<T>) {
        return EcsServiceTypeIndex<std::remove_const_t<T>>();
    } else {
        static const int index = NextEcsServiceTypeIndex();
        return index;
    }
}

} // namespace wb::detail
