/*
 * Picks the controller a component plays and binds the rig to it, once per change.
 */
#include "platform/anim/Binding.h"

#include "platform/anim/AnimatorControllers.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace wb::anim {

bool Binding::Ready(const Component& owner, const ControllerRef& path, const char* kind) {
    if (!pending)
        return rig.Controller() != nullptr;
    // Cleared before loading, so a failed load is not retried on each call; only UsePath or
    // UseObject asks again.
    pending = false;
    std::shared_ptr<const AnimatorController> controller = object;
    if (!controller && !path.Empty())
        controller = owner.GetEngine().Module<AnimatorControllers>().Load(path.path);
    else if (!controller)
        log::Warning("{0} on \"{1}\" has no controller; it does nothing", kind, owner.Owner().Name());
    std::shared_ptr<PoseTable> poses;
    if (controller)
        poses = owner.GetEngine().Module<PoseTables>().For(controller);
    // Runs with a null controller too, so that the rig does not keep the former one.
    rig.Bind(owner.GetTransform(), std::move(controller), std::move(poses));
    return rig.Controller() != nullptr;
}

} // namespace wb::anim
