#pragma once
#include "platform/anim/Rig.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <memory>
#include <string>

namespace wb {

/// A field naming an animation controller file: asset path without ".json" ("controllers/Zombie").
struct ControllerRef : AssetPath {};

namespace anim {

/// Which controller a component plays and its rig, bound on first use: the component's children
/// may not exist yet when it is added or its controller is set.
class Binding {
public:
    /// The next `Ready` binds the controller named by the component's path.
    void UsePath() {
        object.reset();
        pending = true;
    }
    /// The next `Ready` binds `controller` (nullptr: back to the component's path).
    void UseObject(std::shared_ptr<const AnimatorController> controller) {
        object = std::move(controller);
        pending = true;
    }

    /// Binds when a change is pending; true when a controller is bound. `kind` names the component in
    /// warnings.
    bool Ready(const Component& owner, const ControllerRef& path, const char* kind);

private:
    bool pending = true; ///< before the rig: every frame asks for both

public:
    Rig rig;

private:
    std::shared_ptr<const AnimatorController> object;
};

} // namespace anim
} // namespace wb
