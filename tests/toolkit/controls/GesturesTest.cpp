/*
 * Drives the swipe, tap and drag components with hand-made pointer events or simulated mouse
 * input, and checks what they report and when. The senders are given a target object and a method
 * name, and their calls land in GestureTarget, which keeps the value and the clock time. Time
 * advances as the tests run frames of 0.01 s, so press lengths and delays are written as frame
 * counts. The swipe controllers report a side of -1, 0 or 1 through OnEndDragHandler instead, and
 * the propagator hands pointer events to the components of its parent.
 */
#include "ControlsFixture.h"
#include "toolkit/controls/EventsParentPropagator.h"
#include "toolkit/controls/ShortLongTapsSender.h"
#include "toolkit/controls/SwipeController.h"
#include "toolkit/controls/SwipeSender.h"

#include "platform/serialize/TypeRegistry.h"

#include <vector>

namespace {

/// Takes the calls the senders make by name.
class GestureTarget : public wb::Component {
public:
    std::vector<glm::vec2> swipes;
    std::vector<bool> taps;
    // Swipes and taps share this list, so its indexes match those of swipes or taps only while a
    // test sends one kind.
    std::vector<float> when;
    void OnSwipe(glm::vec2 delta) {
        swipes.push_back(delta);
        when.push_back(Clock().time);
    }
    void OnTap(bool longTap) {
        taps.push_back(longTap);
        when.push_back(Clock().time);
    }
};

class Gestures : public ControlsFixture {
protected:
    // Registers the two methods under the names that the tests give to the senders. The target
    // member already exists here, because default member initializers run before the constructor
    // body.
    Gestures() {
        wb::TypeRegistry::Global()
            .Component<GestureTarget>("GestureTarget")
            .Operation("OnSwipe", &GestureTarget::OnSwipe)
            .Operation("OnTap", &GestureTarget::OnTap);
        Frames(1);
    }
    static wb::PointerEvent Pointer(glm::vec2 screen) {
        wb::PointerEvent e;
        e.position = screen;
        return e;
    }
    GestureTarget& target = engine.CreateObject("Target").AddComponent<GestureTarget>();
};

struct FlickCase {
    const char* name;
    int frames;   // press length in frames of 1/100 s
    // Positive values stand for travel to the left: 0.2 is 144 of the 720 pixels, so the press at
    // x = 100 is released at x = -44.
    float widths; // travel in screen widths
    bool sends;
};

class SwipeFlick : public Gestures, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(SwipeFlick, QuickLongEnoughFlicksReachTheTargetAFrameLater) {
    const FlickCase& c = GetParam();
    auto& sender = engine.CreateObject("Pad").AddComponent<SwipeSender>();
    sender.targetObj = &target.Owner();
    sender.targetFunc = "OnSwipe";
    sender.OnPointerDown(Pointer({100.0f, 600.0f}));
    Frames(c.frames);
    sender.OnPointerUp(Pointer({100.0f - c.widths * WIDTH, 600.0f}));
    const float released = engine.Clock().time;
    // Four frames bring the clock to about 0.04 s after the release, and the next two to about
    // 0.06 s, so the call due at 0.05 s must fall between the two checks.
    Frames(4);
    EXPECT_TRUE(target.swipes.empty()) << "not before 0.05 s";
    Frames(2);
    // An assertion that stops the test, since the checks below index the first swipe.
    ASSERT_EQ(target.swipes.size(), c.sends ? 1u : 0u);
    if (c.sends) {
        // The delta arrives in screen widths, not pixels: -144 / 720 = -0.2.
        EXPECT_NEAR(target.swipes[0].x, -c.widths, 1e-5f);
        EXPECT_FLOAT_EQ(target.swipes[0].y, 0.0f);
        // The call can only happen on a frame, so the tolerance is one frame of 0.01 s plus a
        // little for rounding.
        EXPECT_NEAR(target.when[0] - released, 0.05f, 0.011f);
        EXPECT_TRUE(SwipeSender::IsLeftSwipe(target.swipes[0]));
    }
}

// The cases bracket both limits: a fifth of the width passes at 0.39 s but not at 0.5 s, and at
// 0.3 s a twelfth of the width, 60 pixels, is too short.
INSTANTIATE_TEST_SUITE_P(Flicks, SwipeFlick,
                         ::testing::Values(FlickCase{"AFifthIn0_3s", 30, 0.2f, true},
                                           FlickCase{"AFifthIn0_5s", 50, 0.2f, false},
                                           FlickCase{"AFifthJustUnderTheLimit", 39, 0.2f, true},
                                           FlickCase{"ATwelfthIn0_3s", 30, 1.0f / 12.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SideCase {
    glm::vec2 delta;
    bool left;
    bool right;
};

class SwipeSide : public ::testing::TestWithParam<SideCase> {};

// The comparison ignores the sign of y: 0.31 against -0.1 still counts as right because 0.31 is
// more than 0.3. A zero delta is neither left nor right.
TEST_P(SwipeSide, SidewaysMeansMoreThanThreeTimesUpOrDown) {
    EXPECT_EQ(SwipeSender::IsLeftSwipe(GetParam().delta), GetParam().left);
    EXPECT_EQ(SwipeSender::IsRightSwipe(GetParam().delta), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Threshold, SwipeSide,
                         ::testing::Values(SideCase{{-0.3f, 0.1f}, false, false}, // exactly three times: no
                                           SideCase{{-0.31f, 0.1f}, true, false},
                                           SideCase{{0.31f, -0.1f}, false, true},
                                           SideCase{{0.3f, 0.1f}, false, false},
                                           SideCase{{0.0f, 0.0f}, false, false}));

struct TapCase {
    const char* name;
    int frames; // how long the press is held, in frames of 1/100 s
    // The expected calls in order, where false is a short tap, true a long one, and an empty list
    // means the press sends nothing.
    std::vector<bool> sent;
};

class Taps : public Gestures, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, ShortAndLongTapsEitherSideOfTheirTimes) {
    auto& sender = engine.CreateObject("Pad").AddComponent<ShortLongTapsSender>();
    sender.Setup(&target.Owner(), "OnTap");
    sender.OnPointerDown(Pointer({10.0f, 10.0f}));
    Frames(GetParam().frames);
    sender.OnPointerUp(Pointer({10.0f, 10.0f}));
    // Another full second lets a late or repeated call show up before the list is compared.
    Frames(100);
    EXPECT_EQ(target.taps, GetParam().sent);
}

// Releases up to 0.19 s give a short tap, those from 0.21 to 0.39 s give nothing, and holds from
// 0.41 s give a long tap. No case sits exactly on 0.2 or 0.4 s, where summed float frame times
// could fall on either side.
INSTANTIATE_TEST_SUITE_P(Holds, Taps,
                         ::testing::Values(TapCase{"Short0_10", 10, {false}},
                                           TapCase{"Short0_19", 19, {false}}, TapCase{"Between0_21", 21, {}},
                                           TapCase{"Between0_39", 39, {}}, TapCase{"Long0_41", 41, {true}},
                                           TapCase{"Long0_50", 50, {true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gestures, ALongTapIsSentWhileStillHeldAtItsTime) {
    auto& sender = engine.CreateObject("Pad").AddComponent<ShortLongTapsSender>();
    sender.Setup(&target.Owner(), "OnTap");
    const float pressed = engine.Clock().time;
    sender.OnPointerDown(Pointer({10.0f, 10.0f}));
    // 45 frames pass the 0.4 s mark with the pointer still down, so the tap seen next cannot come
    // from the release.
    Frames(45);
    ASSERT_EQ(target.taps, std::vector<bool>{true});
    EXPECT_NEAR(target.when[0] - pressed, 0.4f, 0.011f);
    sender.OnPointerUp(Pointer({10.0f, 10.0f}));
    Frames(10);
    EXPECT_EQ(target.taps.size(), 1u) << "once";
}

struct SwipeCase {
    const char* name;
    float travel; // world units along x from the start
    int side;
};

class SwipeRelease : public Gestures, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeRelease, TheSideDependsOnTheTravelPastTheLimit) {
    wb::GameObject& card = engine.CreateObject("Card");
    card.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& swipe = card.AddComponent<SwipeController>();
    swipe.Camera = camera;
    Frames(1);
    std::vector<int> sides;
    swipe.OnEndDragHandler.Add([&](SwipeDetector& from, int side) {
        EXPECT_EQ(&from, &swipe);
        sides.push_back(side);
    });
    // Grab the card half a unit right of its centre and drag.
    swipe.OnBeginDrag(At({1.5f, 2.0f, 0.0f}));
    // The pointer also rises from y = 2 to 2.7, which the card must ignore.
    swipe.OnDrag(At({1.5f + GetParam().travel, 2.7f, 0.0f}));
    EXPECT_NEAR(card.GetTransform().Position().x, 1.0f + GetParam().travel, 1e-3f);
    EXPECT_FLOAT_EQ(card.GetTransform().Position().y, 2.0f) << "only along x";
    swipe.OnEndDrag(At({1.5f + GetParam().travel, 2.7f, 0.0f}));
    EXPECT_EQ(sides, std::vector<int>{GetParam().side});
}

// One unit of travel is within the limit and reports 0, while two units report the sign of the
// direction.
INSTANTIATE_TEST_SUITE_P(Travels, SwipeRelease,
                         ::testing::Values(SwipeCase{"TwoLeft", -2.0f, -1}, SwipeCase{"OneRight", 1.0f, 0},
                                           SwipeCase{"TwoRight", 2.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With MoveParent set, the drag of -2 goes to the row, which moves from 0 to -2. The card keeps
// its local x of 1 and so ends at -1 in the world.
TEST_F(Gestures, SwipeControllerCanDragItsParent) {
    wb::GameObject& row = engine.CreateObject("Row");
    wb::GameObject& card = engine.CreateObject("Card", &row.GetTransform());
    card.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& swipe = card.AddComponent<SwipeController>();
    swipe.Camera = camera;
    swipe.MoveParent = true;
    Frames(1);
    swipe.OnBeginDrag(At({1.0f, 0.0f, 0.0f}));
    swipe.OnDrag(At({-1.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(row.GetTransform().Position().x, -2.0f, 1e-3f);
    EXPECT_NEAR(card.GetTransform().Position().x, -1.0f, 1e-3f);
}

// Frames run between the events so that the press, the wait and the move are each seen separately.
// A single pixel to the left, 300 to 299, is enough for -1, and the later move to 320 must not add
// a report for the right side.
TEST_F(Gestures, InputSwipeControllerReportsTheFirstMoveAfterAPress) {
    auto& swipe = engine.CreateObject("Deck").AddComponent<InputSwipeController>();
    std::vector<int> sides;
    swipe.OnEndDragHandler.Add([&](SwipeDetector&, int side) { sides.push_back(side); });
    Send(wb::test::MouseButton(true, 300, 600));
    Frames(1);
    EXPECT_TRUE(swipe.pressedNow);
    Frames(1);
    EXPECT_TRUE(sides.empty()) << "no movement yet";
    Send(wb::test::MouseMove(299, 600));
    Frames(1);
    Send(wb::test::MouseButton(false, 299, 600));
    Send(wb::test::MouseMove(320, 600));
    Frames(2);
    EXPECT_EQ(sides, std::vector<int>{-1}) << "one report per press, releasing does not end it";
}

class PointerRecorder : public wb::Component,
                        public wb::IPointerDownHandler,
                        public wb::IPointerUpHandler,
                        public wb::IDragHandler {
public:
    std::vector<std::string> heard;
    // Only the press records its pointer id, which shows that the event's contents reach the
    // parent and not just the call.
    void OnPointerDown(const wb::PointerEvent& e) override {
        heard.push_back("down " + std::to_string(e.pointerId));
    }
    void OnPointerUp(const wb::PointerEvent&) override { heard.push_back("up"); }
    void OnDrag(const wb::PointerEvent&) override { heard.push_back("drag"); }
};

// Two recorders on one parent show that the relay does not stop at the first matching component.
// Its methods are called directly, so the result does not depend on which object lies under the
// pointer.
TEST_F(Gestures, PropagatorPassesPointerEventsToEveryHandlerOfTheParent) {
    wb::GameObject& parent = engine.CreateObject("Panel");
    auto& first = parent.AddComponent<PointerRecorder>();
    auto& second = parent.AddComponent<PointerRecorder>();
    auto& relay = engine.CreateObject("Label", &parent.GetTransform()).AddComponent<EventsParentPropagator>();
    wb::PointerEvent e;
    e.pointerId = 3;
    relay.OnPointerDown(e);
    relay.OnBeginDrag(e); // the parent takes no begin of drag
    relay.OnDrag(e);
    relay.OnPointerUp(e);
    const std::vector<std::string> expected{"down 3", "drag", "up"};
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(second.heard, expected);
}

} // namespace
