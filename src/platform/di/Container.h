#pragma once
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace wb {

/// Binds service interfaces to components of named scene objects and fills the service fields
/// (`Inject` declarations of the registry) of components that ask.
class Container {
public:
    explicit Container(Engine& engine) : engine(&engine) {}

    /// Interface I is served by the first component of type C on the live object named `objectName`.
    template <class I, class C> void Bind(const std::string& objectName) {
        static_assert(std::is_base_of_v<I, C>);
        bindings[typeid(I)] = [name = objectName](Engine& e) -> Resolved {
            GameObject* go = FindNamed(e, name);
            C* c = go ? go->GetComponent<C>() : nullptr;
            if (!c)
                return {};
            return {static_cast<void*>(static_cast<I*>(c)), c->Watch()};
        };
    }
    [[nodiscard]] bool IsBound(std::type_index service) const { return bindings.count(service) != 0; }

    /// The component serving I, or nullptr when unbound or not found.
    template <class I> [[nodiscard]] I* Resolve() const {
        return static_cast<I*>(Resolve(typeid(I)).service);
    }

    /// Fills every declared service field of `component` whose interface is bound; others keep their values.
    void Inject(Component& component) const;

private:
    struct Resolved {
        void* service = nullptr;
        LifeWatch life;
    };
    Resolved Resolve(std::type_index service) const;
    static GameObject* FindNamed(Engine& engine, const std::string& name);

    Engine* engine;
    std::unordered_map<std::type_index, std::function<Resolved(Engine&)>> bindings;
};

} // namespace wb
