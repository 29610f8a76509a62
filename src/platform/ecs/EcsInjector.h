#pragma once
#include "platform/ecs/EcsWorld.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace wb {

namespace detail {

/// A service registered with a group: its address and a function that throws that address as a
/// pointer to the type it was registered with.
struct EcsService {
    void* object;
    void (*throwAsRegistered)(void* object);
};

template <class T> [[noreturn]] void ThrowAsRegistered(void* object) {
    throw static_cast<T*>(object);
}

} // namespace detail

/// Fills the fields that a system lists in `IEcsSystem::Declare`:
///     void Declare(EcsInjector& inj) override { inj.Fields(_world, _filter, _playerLogic); }
/// An `EcsWorld*` field receives the group's world, an `EcsFilter<...>*` field the world's shared
/// filter of that list, and any other pointer the first registered service whose pointer converts
/// implicitly to the field's type (the object is or derives from that type).
///
/// C++ has no reflection and no run-time upcast from an erased type, so the conversion test lets
/// the language decide: each service is thrown as its registered pointer type and caught as the
/// field's type, which matches exactly when the pointer would convert. It costs a throw per tried
/// service and field, paid once at group init, never per frame; no exception leaves the injector.
/// Register concrete objects (or every interface they should serve, in order): an object registered
/// through one interface pointer does not fill fields of its other interfaces.
class EcsInjector {
public:
    EcsInjector(EcsWorld& world, const std::vector<detail::EcsService>& services)
        : world(world), services(services) {}

    template <class T> void Field(T*& field) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, EcsWorld>)
            field = &world;
        else if constexpr (std::is_base_of_v<EcsFilterBase, T>)
            field = &world.GetFilter<std::remove_const_t<T>>();
        else
            field = FindService<T>();
    }
    template <class... T> void Fields(T*&... fields) { (Field(fields), ...); }

private:
    template <class T> T* FindService() const {
        for (const detail::EcsService& service : services) {
            try {
                service.throwAsRegistered(service.object);
            } catch (T* match) {
                return match;
            } catch (...) {
            }
        }
        ReportNoService(typeid(T).name());
        return nullptr;
    }
    static void ReportNoService(const char* typeName);

    EcsWorld& world;
    const std::vector<detail::EcsService>& services;
};

} // namespace wb
