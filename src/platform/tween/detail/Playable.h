#pragma once
#include "platform/core/Liveness.h"

namespace wb::tween::detail {

/// What a playing tween and all its parts share: the animated object's watch and a stop request.
struct Run {
    LifeWatch target;
    bool stopRequested = false;

    /// True once nothing may be called any more: stopped, or the animated object is gone.
    [[nodiscard]] bool Halted() const { return stopRequested || (!target.Empty() && !target.Alive()); }
};

/// Something that plays over time: a tween or a sequence.
class Playable {
public:
    Playable() = default;
    Playable(Playable&&) noexcept = default;
    Playable& operator=(Playable&&) noexcept = default;
    virtual ~Playable() = default;

    /// Shows the state at `time` seconds after the start and returns true once finished; an
    /// infinite time finishes it. Calls nothing once `run` is halted.
    virtual bool Goto(float time, const Run& run) = 0;
    /// Seconds from the start to the end, delays included.
    [[nodiscard]] virtual float Duration() const = 0;
};

} // namespace wb::tween::detail
