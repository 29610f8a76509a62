#pragma once
#include "platform/anim/Binding.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace wb {

/// Plays named clips on the child transforms of its object, one at a time, each blending from the
/// pose before it. The clips are the states of the first layer of a controller file; its parameters
/// and transitions are not used. Until a clip is played it shows the file's default state.
class ClipPlayer : public Component {
public:
    ClipPlayer() { SetFrameSteps(LATE_UPDATE); }
    /// Takes the clips of the controller file at `path` (asset path without ".json").
    void SetClips(const std::string& path);
    void SetClips(std::shared_ptr<const AnimatorController> clips);

    /// Plays the clip from its start, blending over `blend` seconds (< 0: the file's blend).
    /// False, with a warning, when there is no such clip.
    bool Play(std::string_view clip, float blend = -1.0f);
    /// A looping clip, or a one-shot that has not reached its end.
    [[nodiscard]] bool IsPlaying() const;
    /// Name of the clip shown; empty without clips.
    [[nodiscard]] const std::string& CurrentClip() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    friend void RegisterAnimTypes();

    bool Ready() const { return binding.Ready(*this, clips, "ClipPlayer"); }

    ControllerRef clips;
    /// Clip started when the player starts; empty for none.
    std::string playOnStart;
    mutable anim::Binding binding;
};

} // namespace wb
