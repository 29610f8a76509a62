#pragma once
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <vector>

class ButtonBackAutohandler;

/// The engine's stack of back-key handlers, newest on top. Once per frame, right after the
/// interface's own navigation has had the press (a window's cancel button takes it first), a back
/// press (Escape, the system back key, a gamepad's B) goes to the handler on top, and to no other.
class ButtonBackStack final : public wb::EngineModule {
public:
    /// Runs after the interface's navigation input.
    static constexpr int INPUT_ORDER = 20;

    explicit ButtonBackStack(wb::Engine& engine);
    ~ButtonBackStack() override;
    ButtonBackStack(const ButtonBackStack&) = delete;
    ButtonBackStack& operator=(const ButtonBackStack&) = delete;

    /// Puts the handler on top (taking it from lower down if it was there).
    void Push(ButtonBackAutohandler& handler);
    /// Takes the handler off, wherever it is.
    void Remove(const ButtonBackAutohandler& handler);
    /// The newest active handler: the one that would take the next back press, or null.
    [[nodiscard]] ButtonBackAutohandler* Top() const;
    /// A back press came this frame that no window and no handler took (the game may pause on it).
    [[nodiscard]] bool BackLeftOver() const { return leftOver; }

private:
    void Step();

    wb::Engine& engine;
    std::vector<wb::Handle<ButtonBackAutohandler>> handlers; // newest first
    int hook = 0;
    bool leftOver = false;
};
