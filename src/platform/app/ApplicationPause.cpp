#include "platform/app/ApplicationPause.h"

#include <vector>

namespace wb {

void ApplicationPause::SetPaused(bool value) {
    if (value == paused)
        return;
    paused = value;
    // Collected first: a handler may create, hide or destroy components.
    std::vector<Handle<Component>> handlers;
    for (Component* c : engine.FindComponents<Component>())
        if (dynamic_cast<IApplicationPauseHandler*>(c))
            handlers.emplace_back(c);
    for (const Handle<Component>& h : handlers)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled())
            dynamic_cast<IApplicationPauseHandler&>(*c).OnApplicationPause(value);
}

} // namespace wb
