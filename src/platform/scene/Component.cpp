/*
 * Gives components their engine's clock and random source, and turns changes of the enabled flag
 * into lifecycle callbacks through the engine.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace wb {

const GameClock& Component::Clock() const {
    return GetEngine().Clock();
}
Random& Component::Rng() const {
    return GetEngine().Rng();
}

void Component::SetEnabled(bool value) {
    if (enabled == value || !IsAlive())
        return;
    enabled = value;
    // On a hidden object only the flag changes; Engine::RefreshActive delivers OnEnabled once the
    // object is shown.
    if (!owner->ActiveInHierarchy())
        return;
    if (value)
        GetEngine().Activate(*this);
    else
        GetEngine().Deactivate(*this);
}

} // namespace wb
