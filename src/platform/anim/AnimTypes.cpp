/*
 * Describes the animation components to the type registry by their settings alone; what changes
 * while they run, such as an Animator's parameter values, is left out.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

void RegisterAnimTypes() {
    auto& r = TypeRegistry::Global();
    r.Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("reach", &Animator::reach);
    r.Component<ClipPlayer>("ClipPlayer")
        .Field("clips", &ClipPlayer::clips)
        .Field("playOnStart", &ClipPlayer::playOnStart);
}

} // namespace wb
