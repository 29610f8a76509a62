#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wb {

/// Calls `call` on every live, enabled handler of kind I (a pointer-event interface) among the
/// components of `target`, while the target lives and is shown. The handle is a copy: handlers may
/// rewrite the slot it came from, add components or destroy the object.
template <class I, class F> void DeliverToHandlers(Handle<GameObject> target, F&& call) {
    GameObject* object = target.Get();
    if (!object || !object->ActiveInHierarchy())
        return;
    for (std::size_t i = 0; i < object->Components().size() && target.Get(); ++i) {
        Component* c = object->Components()[i].get();
        if (!c->IsAlive() || !c->Enabled())
            continue;
        if (auto* handler = dynamic_cast<I*>(c))
            call(*handler);
    }
}

} // namespace wb
