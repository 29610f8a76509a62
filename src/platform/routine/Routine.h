#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace wb {

/// Suspends the routine until the next frame.
struct WaitFrame {};
/// Suspends the routine for `seconds` of game time.
struct WaitSeconds {
    float seconds;
};
/// Suspends the routine until `condition` holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> condition;
};

/// A routine: a coroutine that a component runs over several frames.
///   Routine Blink() { for (;;) { Flip(); co_await WaitSeconds{0.5f}; } }
/// Start it with `Routines::Start(owner, Blink())`; it ends when it returns, when stopped, or when
/// its owner's object is destroyed or hidden.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, Until };
        Wait wait = Wait::None;
        float seconds = 0.0f;
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitFrame) {
            wait = Wait::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = Wait::Until;
            until = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle)
                handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

} // namespace wb
