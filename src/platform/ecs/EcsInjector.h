#pragma once
#include "platform/ecs/EcsTypeIndex.h"
#include "platform/ecs/EcsWorld.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace wb {

class IEcsSystem;

namespace detail {

/// A service as registered under one interface: the interface's service index and the object's
/// address already converted to a pointer to that interface.
struct EcsService {
    int type;
    void* object;
    /// Registered through a pointer to const: it fills only fields that point to const.
    bool readOnly;
};

/// Tells a filter field from a service field without needing the service's type to be complete.
template <class T> struct IsEcsFilter : std::false_type {};
template <class I, class E> struct IsEcsFilter<EcsFilter<I, E>> : std::true_type {};

} // namespace detail

/// Fills the fields that a system lists in `IEcsSystem::Declare`:
///     void Declare(EcsInjector& inj) override { inj.Fields(_world, _filter, _playerLogic, clock); }
/// An `EcsWorld*` field receives the group's world, an `EcsFilter<...>*` field the world's shared
/// filter of that list, and any other `I*` field the first service registered under `I`
/// (`EcsSystems::Register`). A field that nothing fills is a wiring fault: it asserts in debug
/// builds; in release one error names the system and the field, and the group leaves the system out.
class EcsInjector {
public:
    template <class T> void Field(T*& field) {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_same_v<Plain, EcsWorld>) {
            field = &world;
        } else if constexpr (detail::IsEcsFilter<Plain>::value) {
            field = &world.GetFilter<Plain>();
        } else {
            field = static_cast<T*>(FindService(detail::EcsServiceTypeIndex<Plain>(), std::is_const_v<T>));
            if (!field)
                ReportMissing(typeid(Plain*)); // a pointer type: the service's may be incomplete here
        }
    }
    template <class... T> void Fields(T*&... fields) { (Field(fields), ...); }

private:
    friend class EcsSystems;
    EcsInjector(EcsWorld& world, const std::vector<detail::EcsService>& services)
        : world(world), services(services) {}

    /// Starts the declaration of one system; `name` is its name in the group, empty when unnamed.
    void Begin(const IEcsSystem& system, const std::string& name);
    /// Some field of the system begun last was left empty.
    [[nodiscard]] bool HasMissing() const { return missing; }

    [[nodiscard]] void* FindService(int type, bool readOnlyField) const;
    void ReportMissing(const std::type_info& fieldPointerType);

    EcsWorld& world;
    const std::vector<detail::EcsService>& services;
    const IEcsSystem* system = nullptr;
    const std::string* systemName = nullptr;
    bool missing = false;
};

} // namespace wb
