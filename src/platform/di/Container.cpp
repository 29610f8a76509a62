/*
 * Finds services by interface type and writes them into a component's declared slots. Resolve runs
 * the stored binding each time, so the scene is searched afresh and nothing is cached here.
 */
#include "platform/di/Container.h"

namespace wb {

GameObject* Container::FindNamed(Engine& e, const std::string& name) {
    // Services may sit on an object that is hidden for a moment; look through every root.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& go) -> GameObject* {
        // A dead object also hides its whole subtree from the search.
        if (!go.IsAlive())
            return nullptr;
        if (go.Name() == name)
            return &go;
        // The search is depth-first, so among equal names the first in root and child order wins.
        for (Transform* child : go.GetTransform().Children())
            if (GameObject* found = walk(child->Owner()))
                return found;
        return nullptr;
    };
    for (GameObject* root : e.Roots())
        if (GameObject* found = walk(*root))
            return found;
    return nullptr;
}

Container::Resolved Container::Resolve(std::type_index service) const {
    auto it = bindings.find(service);
    return it == bindings.end() ? Resolved{} : it->second(*engine);
}

void Container::Inject(Component& component) const {
    const TypeInfo* type = TypeRegistry::Global().OfComponent(component);
    if (!type)
        return;
    void* self = type->self(component);
    for (const InjectInfo& slot : type->injects) {
        Resolved r = Resolve(slot.service);
        // Null also covers a bound service whose object or component was not found.
        if (r.service)
            slot.assign(self, r.service, r.life);
    }
}

} // namespace wb
