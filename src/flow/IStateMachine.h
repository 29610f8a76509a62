#pragma once
#include "platform/core/Event.h"

#include <any>
#include <vector>

/// An argument list passed untouched to the state that starts; may be empty.
using StateArgs = std::vector<std::any>;

class IStateMachineState;

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// Index of the current state, -1 if none.
    [[nodiscard]] virtual int State() const = 0;
    /// Requests a switch, run at the next frame after that frame's updates.
    virtual void SetState(int state, StateArgs args = {}) = 0;
    /// The state at that index, or nullptr outside the list or for an empty entry.
    [[nodiscard]] virtual IStateMachineState* GetState(int state) const = 0;
    /// (prevState, newState) after every switch.
    virtual wb::Event<int, int>& OnChangeState() = 0;
};

class IStateMachineState {
public:
    virtual ~IStateMachineState() = default;
    virtual void OnStartState(IStateMachine& stateMachine, const StateArgs& args) = 0;
    virtual void OnEndState() = 0;
};
