#include "platform/tween/Sequence.h"

#include <algorithm>
#include <limits>

namespace wb::tween {

Sequence& Sequence::Append(Tween tween) {
    return Insert(duration, std::move(tween));
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    duration = std::max(duration, atTime + tween.Duration());
    // Kept in start order, so a frame that jumps over several parts runs them in time order.
    const auto place = std::upper_bound(parts.begin(), parts.end(), atTime,
                                        [](float t, const Part& p) { return t < p.start; });
    parts.insert(place, Part{atTime, std::move(tween)});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    return Insert(atTime, Tween(nullptr, TweenSettings{.onComplete = std::move(callback)}));
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

bool Sequence::Goto(float time, const detail::Run& run) {
    if (finished)
        return true;
    // At the end every part is sent to its own end, so rounding of start + length cannot leave
    // one a hair short of it.
    const bool atEnd = time >= duration;
    const float partTime = atEnd ? std::numeric_limits<float>::infinity() : time;
    for (Part& part : parts) {
        if (run.Halted())
            return false;
        part.tween.Goto(partTime - part.start, run);
    }
    if (!atEnd || run.Halted())
        return false;
    finished = true;
    if (onComplete)
        onComplete();
    return true;
}

} // namespace wb::tween
