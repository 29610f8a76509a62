#pragma once
#include "platform/core/Liveness.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wb::tween {

/// Names a played tween or sequence; it reads as not playing once that has finished or was killed.
/// A default handle names nothing.
struct TweenHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Plays tweens and sequences on one engine's frame time. Playing, killing and ticking are safe
/// from inside tween callbacks. Main thread only.
class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    /// Plays from the next Tick on. With a `target` watch, the tween stops as soon as the watch
    /// reads dead, without calling its getter, setter or callbacks again.
    TweenHandle Play(Tween tween, LifeWatch target = {});
    TweenHandle Play(Sequence sequence, LifeWatch target = {});

    /// Advances every playing tween by `deltaTime` seconds. Tweens played meanwhile start next Tick.
    void Tick(float deltaTime);
    /// Stops a tween; with `complete`, first sets its end values and runs its remaining callbacks.
    /// Does nothing for a handle that is not playing.
    void Kill(TweenHandle handle, bool complete = false);
    [[nodiscard]] bool IsPlaying(TweenHandle handle) const;
    [[nodiscard]] std::size_t PlayingCount() const;

private:
    struct Entry;
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<Entry> entry;
    };

    TweenHandle Add(std::unique_ptr<detail::Playable> playable, LifeWatch target);
    [[nodiscard]] Entry* Find(TweenHandle handle) const;
    void Remove(std::uint32_t index);

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    bool ticking = false;
};

} // namespace wb::tween
