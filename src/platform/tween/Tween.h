#pragma once
#include "platform/tween/Ease.h"
#include "platform/tween/detail/Playable.h"

#include <glm/fwd.hpp>

#include <functional>
#include <memory>

namespace wb::tween {

class Sequence;

/// How one value tween runs.
struct TweenSettings {
    /// Length of the change (s), after the delay; 0 jumps to the end value.
    float duration = 0.0f;
    /// Wait before the change starts (s). The start value is read when the wait ends.
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    /// Overshoot of the back eases.
    float overshoot = BACK_OVERSHOOT;
    /// Called once, right after the end value was set.
    std::function<void()> onComplete = nullptr;
};

namespace detail {
/// Reads the start value and writes eased values of one tweened quantity.
class Track {
public:
    virtual ~Track() = default;
    virtual void Capture() = 0;
    /// Writes start + (end - start) * share.
    virtual void Apply(float share) = 0;
};
} // namespace detail

/// Moves a value from what its getter reads to an end value, through its setter. A tween is made,
/// then handed to a TweenManager or a Sequence, which plays it.
class Tween final : public detail::Playable {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    TweenSettings settings);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& endValue, TweenSettings settings);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& endValue, TweenSettings settings);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& endValue, TweenSettings settings);

    Tween(Tween&&) noexcept;
    Tween& operator=(Tween&&) noexcept;
    ~Tween() override;

    bool Goto(float time, const detail::Run& run) override;
    [[nodiscard]] float Duration() const override { return settings.delay + settings.duration; }

private:
    friend class Sequence;
    Tween(std::unique_ptr<detail::Track> track, TweenSettings settings);

    /// No track: a callback at the start time (sequences use these).
    std::unique_ptr<detail::Track> track;
    TweenSettings settings;
    bool started = false;
    bool finished = false;
};

} // namespace wb::tween
