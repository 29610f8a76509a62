/*
 * Runs a list of states of which at most one is current, known by its index, with -1 for none.
 * SetState only queues a switch; on the next frame UpdateState ends the old state, starts the new
 * one and raises the change notifications. The data sits in a shared core that queued switches
 * keep alive, so a switch can outlast its machine. The state base class shows its objects while it
 * is current and can ask its machine for the following state.
 */
#include "flow/BaseStateMachine.h"

#include "platform/core/Log.h"
#include "platform/routine/Routines.h"

namespace detail {

/// The machine's state, shared with its pending switches so that a switch requested by a machine
/// that is destroyed meanwhile still runs (and ends the current state) safely.
struct StateMachineCore {
    struct Entry {
        wb::Handle<wb::Component> component;
        IStateMachineState* state = nullptr;
    };
    // A raw pointer, to be used only after machineLife confirms that the machine still exists.
    BaseStateMachine* machine;
    wb::LifeWatch machineLife;
    std::vector<Entry> states;
    int curState = -1;
    wb::Event<int, int> onChangeState;

    // The state pointer refers to the same object as the component, so it is good only while the
    // handle resolves.
    IStateMachineState* Live(const Entry& e) const { return e.component ? e.state : nullptr; }

    void Show(const Entry& e, bool show, bool onlyComponent) {
        wb::Component* c = e.component.Get();
        if (!c)
            return;
        if (onlyComponent)
            c->SetEnabled(show);
        else
            c->Owner().SetActive(show);
    }

    // An index outside the list means no state: with three states and state 1 current, a switch to
    // 5 ends state 1 and reports the change (1, -1).
    void UpdateState(int nextState, const StateArgs& args, bool onlyComponent, bool disablePrevState) {
        const int prev = curState;
        if (curState >= 0 && curState < static_cast<int>(states.size())) {
            // A copy, because a state's callback may add states and so move the vector's elements.
            Entry current = states[curState];
            if (IStateMachineState* s = Live(current)) {
                s->OnEndState();
                if (disablePrevState)
                    Show(current, false, onlyComponent);
            }
        }
        if (nextState < 0 || nextState >= static_cast<int>(states.size()))
            nextState = -1;
        // Set before the new state starts, so that a ToNextState called from OnStartState counts
        // from the new index.
        curState = nextState;
        if (nextState >= 0) {
            Entry next = states[nextState];
            if (IStateMachineState* s = Live(next)) {
                Show(next, true, onlyComponent);
                if (machineLife.Alive())
                    s->OnStartState(*machine, args);
            }
        }
        if (machineLife.Alive())
            machine->_OnChangeState(prev, curState);
        onChangeState.Invoke(prev, curState);
    }
};

} // namespace detail

BaseStateMachine::BaseStateMachine() : core(std::make_shared<detail::StateMachineCore>()) {
    core->machine = this;
    core->machineLife = Watch();
    // Raising needs no check: there is always one handler.
    core->onChangeState.Add([](int, int) {});
}

BaseStateMachine::~BaseStateMachine() = default;

int BaseStateMachine::State() const {
    return core->curState;
}

wb::Event<int, int>& BaseStateMachine::OnChangeState() {
    return core->onChangeState;
}

int BaseStateMachine::StatesCount() const {
    return static_cast<int>(core->states.size());
}

IStateMachineState* BaseStateMachine::GetState(int state) const {
    if (state < 0 || state >= StatesCount())
        return nullptr;
    return core->Live(core->states[state]);
}

void BaseStateMachine::SetOnlyComponent(bool value) {
    onlyComponent = value;
}

// Rebuilds the list from stateRoots and hides every state, so that only the one started later
// shows.
void BaseStateMachine::InitStates() {
    core->states.clear();
    for (const auto& root : stateRoots) {
        wb::Component* c = root.Get();
        if (!c) {
            // An empty root keeps a blank slot so that later states keep their index: in the roots
            // A, empty, B the last stays number 2.
            core->states.push_back({});
            continue;
        }
        auto* state = dynamic_cast<IStateMachineState*>(c);
        if (!state)
            continue;
        core->states.push_back({root, state});
        core->Show(core->states.back(), false, onlyComponent);
        if (auto* base = dynamic_cast<BaseStateMachineState*>(c))
            base->SetActiveStateObjects(false);
    }
}

// The comparison is with the state current now, not with a switch still waiting for the next
// frame.
void BaseStateMachine::SetState(int state, StateArgs args) {
    if (state == core->curState)
        return;
    // The routine holds the core and copies of both flags, so it needs nothing from the machine
    // when it runs.
    auto shared = core;
    const bool only = onlyComponent;
    const bool disablePrev = disablePrevState;
    GetEngine().Module<wb::Routines>().CallNextFrame(
        [shared, state, args = std::move(args), only, disablePrev] {
            shared->UpdateState(state, args, only, disablePrev);
        });
}

void BaseStateMachine::AddState(wb::Component* state, bool asComponent) {
    if (!asComponent)
        return;
    auto* s = dynamic_cast<IStateMachineState*>(state);
    if (!s) {
        wb::log::Error("State machine {0}: {1} is not a state", Owner().Name(),
                       state ? state->Owner().Name() : "none");
        return;
    }
    // Added to both lists, so the state also survives a later InitStates, which rebuilds from the
    // roots.
    stateRoots.emplace_back(state);
    core->states.push_back({wb::Handle<wb::Component>(state), s});
}

void BaseStateMachine::_OnChangeState(int, int) {}

void BaseStateMachine::Start() {
    InitStates();
    if (AutoStart && !stateRoots.empty())
        SetState(startState, {});
}

void BaseStateMachine::OnDestroyed() {
    // Ends the current state on the next frame, when the machine may already be gone; the queued
    // call keeps the core alive until then.
    SetState(-1, {});
}

void BaseStateMachineState::OnStartState(IStateMachine& machine, const StateArgs&) {
    stateMachine = &machine;
    auto* component = dynamic_cast<wb::Component*>(&machine);
    // The watch guards the raw machine pointer, which ToNextState may use long after this call.
    stateMachineLife = component ? component->Watch() : wb::LifeWatch{};
    SetActiveStateObjects(true);
}

void BaseStateMachineState::OnEndState() {
    SetActiveStateObjects(false);
}

// From the last state the index runs past the list, which UpdateState turns into no state: with
// three states, 2 leads to 3 and so to -1.
void BaseStateMachineState::ToNextState(StateArgs args) {
    if (stateMachine && stateMachineLife.Alive())
        stateMachine->SetState(stateMachine->State() + 1, std::move(args));
}

void BaseStateMachineState::SetActiveStateObjects(bool flag) {
    for (auto& obj : stateObjects)
        if (wb::GameObject* go = obj.Get())
            go->SetActive(flag);
}
