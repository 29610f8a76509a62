/*
 * Creates the container and fills it with bindings when the root is created, then injects
 * components through a root looked up engine-wide.
 */
#include "flow/ContextRoot.h"

#include "platform/scene/Engine.h"

void ContextRoot::OnCreated() {
    container = std::make_unique<wb::Container>(GetEngine());
    SetupContainers();
}

void MonoInjectionExtension::Inject(wb::Component& script) {
    if (auto* root = script.GetEngine().FindComponent<ContextRoot>(true))
        root->GetContainer().Inject(script);
}
