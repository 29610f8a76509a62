#pragma once
#include "platform/tween/Tween.h"
#include "platform/tween/detail/Playable.h"

#include <functional>
#include <vector>

namespace wb::tween {

/// Tweens and callbacks placed on one timeline. Its duration is the latest end of its parts,
/// stretched by AppendInterval. Parts that start together run in the order they were added.
class Sequence final : public detail::Playable {
public:
    /// Starts `tween` at the current end of the sequence.
    Sequence& Append(Tween tween);
    /// Starts `tween` at `atTime` seconds of the sequence; its own delay comes on top.
    Sequence& Insert(float atTime, Tween tween);
    /// Moves the end of the sequence `seconds` later.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    /// Called once, after every part has finished.
    Sequence& OnComplete(std::function<void()> callback);

    bool Goto(float time, const detail::Run& run) override;
    [[nodiscard]] float Duration() const override { return duration; }

private:
    struct Part {
        float start;
        Tween tween;
    };

    std::vector<Part> parts;
    float duration = 0.0f;
    std::function<void()> onComplete;
    bool finished = false;
};

} // namespace wb::tween
