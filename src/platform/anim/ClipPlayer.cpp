/*
 * Drives a rig directly, without parameters or transitions: Play enters a state of layer 0, and
 * LateUpdate advances the time and writes the pose. Playing and asking both go through Ready,
 * which binds a pending controller first, so a clip can be requested right after SetClips.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace wb {

namespace {
// CurrentClip returns a reference, so the empty name has to outlive the call.
const std::string NO_CLIP;
} // namespace

void ClipPlayer::SetClips(const std::string& path) {
    clips.path = path;
    binding.UsePath();
}

void ClipPlayer::SetClips(std::shared_ptr<const AnimatorController> c) {
    binding.UseObject(std::move(c));
}

bool ClipPlayer::Play(std::string_view clip, float blend) {
    if (!Ready())
        return false;
    const AnimatorController& c = *binding.rig.Controller();
    const int state = c.FindState(0, clip);
    if (state < 0) {
        log::Warning("ClipPlayer on \"{0}\": no clip \"{1}\" in {2}", Owner().Name(), clip, c.file);
        return false;
    }
    binding.rig.Enter(0, state, blend < 0.0f ? c.blend : blend);
    return true;
}

bool ClipPlayer::IsPlaying() const {
    if (!Ready())
        return false;
    const auto& state = binding.rig.Controller()->layers[0].states[binding.rig.State(0)];
    return state.loop || binding.rig.NormalizedTime(0) < 1.0f;
}

const std::string& ClipPlayer::CurrentClip() const {
    if (!Ready())
        return NO_CLIP;
    return binding.rig.Controller()->layers[0].states[binding.rig.State(0)].name;
}

void ClipPlayer::Start() {
    // A blend of 0 is kept as it is; only a negative one takes the file's.
    if (Ready() && !playOnStart.empty())
        Play(playOnStart, 0.0f);
}

void ClipPlayer::LateUpdate() {
    if (!Ready())
        return;
    binding.rig.Advance(Clock().deltaTime);
    binding.rig.Apply();
}

} // namespace wb
