#pragma once
#include "flow/IStateMachine.h"
#include "platform/scene/Component.h"

#include <memory>

namespace detail {
struct StateMachineCore;
}

/// A state machine component: switches between state components by index, one switch per request,
/// each deferred to the next frame and run there in request order.
class BaseStateMachine : public wb::Component, public IStateMachine {
public:
    BaseStateMachine();
    ~BaseStateMachine() override;

    /// Start the start state by itself when the component starts.
    bool AutoStart = true;
    int startState = 0;
    /// The states in index order (designer data); an entry may be empty.
    std::vector<wb::Handle<wb::Component>> stateRoots;
    /// Show and hide a state by enabling its component instead of its whole object.
    bool onlyComponent = false;
    /// Hide the state that ends.
    bool disablePrevState = true;

    [[nodiscard]] int State() const override;
    void SetState(int state, StateArgs args = {}) override;
    [[nodiscard]] IStateMachineState* GetState(int state) const override;
    wb::Event<int, int>& OnChangeState() override;

    [[nodiscard]] bool OnlyComponent() const { return onlyComponent; }
    void SetOnlyComponent(bool value);
    void SetDefaultState(int defState) { startState = defState; }
    /// Appends a state component when `asComponent`; anything that is not a state is rejected.
    void AddState(wb::Component* state, bool asComponent);

protected:
    [[nodiscard]] int StatesCount() const;
    void InitStates();
    virtual void _OnChangeState(int prevState, int newState);

    void Start() override;
    void OnDestroyed() override;

private:
    friend struct detail::StateMachineCore;
    std::shared_ptr<detail::StateMachineCore> core;
};

/// A state of a BaseStateMachine, with scene objects shown while it runs.
class BaseStateMachineState : public wb::Component, public IStateMachineState {
public:
    /// The machine that last started this state (valid while `stateMachineLife` is alive).
    IStateMachine* stateMachine = nullptr;
    wb::LifeWatch stateMachineLife;
    /// Objects shown while the state runs and hidden otherwise; entries may be empty.
    std::vector<wb::Handle<wb::GameObject>> stateObjects;

    void OnStartState(IStateMachine& machine, const StateArgs& args) override;
    void OnEndState() override;
    void ToNextState() { ToNextState({}); }
    virtual void ToNextState(StateArgs args);
    void SetActiveStateObjects(bool flag);
};
