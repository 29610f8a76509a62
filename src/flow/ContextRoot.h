#pragma once
#include "platform/di/Container.h"
#include "platform/scene/Component.h"

#include <memory>

/// The composition root: a component that builds the injection container when it is created,
/// before any other component of the scene starts.
class ContextRoot : public wb::Component {
public:
    /// Makes the container's bindings.
    virtual void SetupContainers() = 0;
    /// Runs when the root starts.
    virtual void Init() {}

    [[nodiscard]] wb::Container& GetContainer() { return *container; }

protected:
    void OnCreated() override;
    void Start() override { Init(); }

private:
    std::unique_ptr<wb::Container> container;
};

/// Fills a component's service fields from the composition root of its scene.
struct MonoInjectionExtension {
    /// Does nothing when there is no root; fields of unbound types keep their values.
    static void Inject(wb::Component& script);
};
