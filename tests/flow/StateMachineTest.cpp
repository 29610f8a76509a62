/*
 * Drives a BaseStateMachine with states that write their starts and ends to a shared journal, to
 * which the fixture adds each change event. SetState() only queues a request and the next Frame()
 * carries it out, so the tests ask, step and then compare the journal. Its order shows how a
 * switch runs: the old state ends, the new one starts, then the change is announced.
 */
#include "flow/BaseStateMachine.h"
#include "platform/routine/Routines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shared by the states and the fixture's listener, so the order between them is visible; SetUp()
// empties it for each test.
std::vector<std::string> journal;

class NamedState : public BaseStateMachineState {
public:
    void OnStartState(IStateMachine& m, const StateArgs& args) override {
        // Only int arguments reach the journal, so state A started with 7 writes "start A 7";
        // other types are passed over.
        BaseStateMachineState::OnStartState(m, args);
        std::string text = "start " + Owner().Name();
        for (auto& a : args)
            if (auto* i = std::any_cast<int>(&a))
                text += " " + std::to_string(*i);
        journal.push_back(text);
    }
    void OnEndState() override {
        BaseStateMachineState::OnEndState();
        journal.push_back("end " + Owner().Name());
    }
};

class NotAState : public wb::Component {};

class StateMachineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        machine.OnChangeState().Add([](int prev, int next) {
            journal.push_back("change " + std::to_string(prev) + " " + std::to_string(next));
        });
    }
    // A state's index follows from the order of these calls. The tests make them before the first
    // Frame(), in which the machine starts.
    NamedState& AddState(const std::string& name) {
        auto& s = engine.CreateObject(name).AddComponent<NamedState>();
        machine.stateRoots.emplace_back(&s);
        return s;
    }
    void Frame() { engine.Frame(0.02f); }

    wb::Engine engine{1};
    BaseStateMachine& machine = engine.CreateObject("machine").AddComponent<BaseStateMachine>();
};

TEST_F(StateMachineFixture, AutoStartSwitchesAtTheNextFrameAndHidesOtherStates) {
    NamedState& a = AddState("A");
    NamedState& b = AddState("B");
    Frame(); // starts the machine and requests the start state
    EXPECT_EQ(machine.State(), -1);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    Frame();
    EXPECT_EQ(machine.State(), 0);
    EXPECT_TRUE(a.Owner().ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "change -1 0"}));
}

TEST_F(StateMachineFixture, EmptyEntriesKeepIndexesAndNonStatesShiftThem) {
    AddState("A");
    // The list is A, empty, X, B. The empty entry keeps index 1, X is dropped, and B therefore
    // becomes 2 instead of 3.
    machine.stateRoots.emplace_back(nullptr);
    machine.stateRoots.emplace_back(&engine.CreateObject("X").AddComponent<NotAState>());
    AddState("B");
    machine.AutoStart = false;
    Frame();
    EXPECT_EQ(machine.GetState(1), nullptr);
    ASSERT_NE(machine.GetState(2), nullptr) << "the non-state was skipped, so B moved down to 2";
    EXPECT_EQ(machine.GetState(3), nullptr);
    EXPECT_EQ(machine.State(), -1) << "no auto start";

    machine.SetState(0, StateArgs{7});
    Frame();
    // Index 1 is empty: A ends and the change is announced, but nothing starts, and nothing ends
    // when it is left for 2.
    machine.SetState(1);
    Frame();
    EXPECT_EQ(machine.State(), 1);
    machine.SetState(2);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"start A 7", "change -1 0", "end A", "change 0 1", "start B",
                                                 "change 1 2"}));
}

TEST_F(StateMachineFixture, RequestsAreComparedWhenMadeAndRunInOrder) {
    AddState("A");
    AddState("B");
    machine.AutoStart = false;
    Frame();
    machine.SetState(1);
    machine.SetState(1);  // compared with -1 when made: both run
    machine.SetState(-1); // equal to the index when made: dropped
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start B", "change -1 1", "end B", "start B", "change 1 1"}));
    journal.clear();
    // The current index is now 1, so the same request that was dropped before counts as a change
    // and leaves no state.
    machine.SetState(-1);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"end B", "change 1 -1"}));
}

TEST_F(StateMachineFixture, ToNextStateFromTheLastStateLeavesNone) {
    AddState("A");
    NamedState& b = AddState("B");
    Frame();
    Frame();
    machine.SetState(1);
    Frame();
    // B is at index 1, the last one, so there is no next state and the machine goes back to -1.
    b.ToNextState();
    Frame();
    EXPECT_EQ(machine.State(), -1);
    EXPECT_EQ(journal.back(), "change 1 -1");
}

TEST_F(StateMachineFixture, DestroyedMachineEndsItsStateAtTheNextFrame) {
    AddState("A");
    Frame();
    Frame();
    journal.clear();
    // State A sits on an object of its own and outlives the machine, so its end can still be
    // recorded.
    engine.Destroy(machine.Owner());
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"end A", "change 0 -1"}));
}

} // namespace
