/*
 * Hands changes of an object's active flag and newly attached components on to the engine.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace wb {

GameObject::GameObject(Engine& e, std::string n) : engine(&e), name(std::move(n)), transform(*this) {}

GameObject::~GameObject() = default;

// Component is only forward-declared in the header, so the templates there ask through this
// function.
bool GameObject::IsLive(const Component& c) {
    return c.IsAlive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active || !IsAlive())
        return;
    activeSelf = active;
    const Transform* parent = transform.Parent();
    // A root counts as having an active parent.
    engine->RefreshActive(*this, parent ? parent->Owner().ActiveInHierarchy() : true);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Set before the engine sees the component, whose accessors dereference owner.
    ref.owner = this;
    components.push_back(std::move(component));
    engine->Register(ref);
    if (activeInHierarchy)
        engine->Activate(ref);
    return ref;
}

} // namespace wb
