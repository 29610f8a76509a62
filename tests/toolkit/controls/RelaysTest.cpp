/*
 * Follows commands from a button or slider through a UniversalJoystick relay to the component that
 * carries them out. Each link is an object reference, so the tests also cover a target of the
 * wrong kind and one that has been destroyed. Crane ends the chain and records each name and value
 * in order.
 */
#include "ControlsFixture.h"
#include "toolkit/controls/JoystickCommands.h"
#include "toolkit/controls/UniversalJoystick.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class Crane : public wb::Component, public IUniversalJoystickTarget {
public:
    std::vector<std::pair<std::string, int>> commands;
    void SetCommand(const std::string& cmd, int val) override { commands.emplace_back(cmd, val); }
};

class Relays : public ControlsFixture {
protected:
    // The links are set before the first frame runs, and each test starts with the chain complete.
    Relays() {
        relay.target = &crane.Owner();
        button.target = &relay.Owner();
        button.pressedCommand = "lift";
        button.unpressedCommand = "hold";
        slider.target = &relay.Owner();
        slider.command = "swing";
        Frames(1);
    }
    Crane& crane = engine.CreateObject("Crane").AddComponent<Crane>();
    UniversalJoystick& relay = engine.CreateObject("Relay").AddComponent<UniversalJoystick>();
    JoystickButtonCommand& button = engine.CreateObject("Button").AddComponent<JoystickButtonCommand>();
    JoystickSliderCommand& slider = engine.CreateObject("Slider").AddComponent<JoystickSliderCommand>();
};

TEST_F(Relays, ButtonsAndSlidersReachTheTargetThroughTheRelay) {
    button.OnPressedMe(2);
    button.OnUnpressedMe(3);
    // The slider value is sent as a whole percentage cut towards zero: 73.4 becomes 73 and -1.9
    // becomes -1, where rounding would give -2.
    slider.OnSliderChangeValue(0.734f);
    slider.OnSliderChangeValue(-0.019f);
    using C = std::pair<std::string, int>;
    EXPECT_EQ(crane.commands, (std::vector<C>{{"lift", 2}, {"hold", 3}, {"swing", 73}, {"swing", -1}}));
}

TEST_F(Relays, NothingIsSentWithoutARelayOrAfterTheTargetIsGone) {
    auto& lost = engine.CreateObject("Lost").AddComponent<JoystickButtonCommand>();
    lost.pressedCommand = "lift";
    lost.target = &crane.Owner(); // a command taker, not a relay
    Frames(1);
    lost.OnPressedMe(1);
    EXPECT_TRUE(crane.commands.empty());

    engine.Destroy(crane.Owner());
    Frames(1);
    button.OnPressedMe(1); // must not reach the destroyed crane
}

TEST_F(Relays, SetTargetKeepsTheOldTargetWhenTheNewObjectTakesNoCommands) {
    relay.SetTarget(&engine.CreateObject("Rock"));
    button.OnPressedMe(5);
    // The command pressed after the refused change still arrives at the crane.
    ASSERT_EQ(crane.commands.size(), 1u);
}

} // namespace
