/*
 * Checks which object hears a pointer event and in what order, by having recorder components write
 * lines into one shared log. A test lays out overlapping targets, sends PointerDown, PointerMove,
 * PointerUp or CancelPointers to the UiModule, and compares the whole log, so an event too many
 * fails as surely as a missing one. Points are given in canvas units from the bottom-left and
 * turned into window pixels by the fixture's Window.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <string>
#include <vector>

namespace wb {
namespace {

/// Writes down every pointer event it hears, as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Keeps a reference, so the recorders of one test write into a single list and the order
    // across objects can be compared.
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& e) override {
        // The horizontal delta is cut to a whole number, which keeps the log text exact; vertical
        // movement does not show, so a drag straight up reads "drag 0".
        Note("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

private:
    void Note(const std::string& what) { log.push_back(Owner().Name() + ":" + what); }
    std::vector<std::string>& log;
};

/// Takes presses and clicks only (like a button), so drags can go elsewhere.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    // Declares no drag interfaces, so a drag that starts on this object has to look for a handler
    // further up the hierarchy.
    explicit PressRecorder(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(const PointerEvent&) override { log.push_back(Owner().Name() + ":down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back(Owner().Name() + ":up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back(Owner().Name() + ":click"); }

private:
    std::vector<std::string>& log;
};

using Log = std::vector<std::string>;

class PointerRoutingTest : public test::UiFixture {
protected:
    /// Two 100 x 100 targets overlapping at (150..200, 50..150); "Top" comes later, so it lies on top.
    void TwoTargets() {
        bottom = &Picture("Bottom", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {100, 100}}).Owner();
        // Panel covers the canvas but has no Image, so it is no target itself. It gives the tests
        // a parent on which to put a CanvasGroup that affects Top and leaves Bottom alone.
        panel = &Element("Panel", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        top = &Picture("Top", panel, {{0, 0}, {0, 0}, {0, 0}, {150, 50}, {100, 100}}).Owner();
        bottom->AddComponent<Recorder>(log);
        top->AddComponent<Recorder>(log);
    }
    // Lies inside both targets: Bottom spans x 100 to 200 and Top 150 to 250, both with y from 50
    // to 150.
    const glm::vec2 overlap{175.0f, 100.0f};
    Log log;
    GameObject* bottom = nullptr;
    GameObject* panel = nullptr;
    GameObject* top = nullptr;
};

TEST_F(PointerRoutingTest, APressGoesToTheTopmostElementUnderThePointer) {
    TwoTargets();
    Click(overlap);
    EXPECT_EQ(log, (Log{"Top:down", "Top:up", "Top:click"}));
    EXPECT_TRUE(Ui().HitsInteractable(Window(overlap)));

    log.clear();
    Click({120.0f, 100.0f}); // only the bottom one is there
    EXPECT_EQ(log, (Log{"Bottom:down", "Bottom:up", "Bottom:click"}));

    log.clear();
    Click({350.0f, 100.0f}); // nothing there
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Ui().HitsInteractable(Window({350.0f, 100.0f})));
}

TEST_F(PointerRoutingTest, ALockedCanvasGroupSwallowsPressesOnItsElements) {
    TwoTargets();
    auto& group = panel->AddComponent<CanvasGroup>();
    group.interactable = false;
    Click(overlap);
    // Neither the locked element nor the one under it hears the press.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Ui().HitsInteractable(Window(overlap)));
    // Raycast still finds the locked element, which is why the press stops there and does not fall
    // through to Bottom. HitsInteractable is the call that tells the two states apart.
    EXPECT_EQ(Ui().Raycast(Window(overlap)), top);

    // Unlocked again, it takes presses.
    group.interactable = true;
    Click(overlap);
    EXPECT_EQ(log, (Log{"Top:down", "Top:up", "Top:click"}));
}

TEST_F(PointerRoutingTest, PressesPassThroughWhatDoesNotBlockThem) {
    TwoTargets();
    auto& group = panel->AddComponent<CanvasGroup>();
    // Unlike a locked group, one that does not block raycasts takes its elements out of the
    // search, so the press reaches Bottom.
    group.blocksRaycasts = false;
    Click(overlap);
    EXPECT_EQ(log, (Log{"Bottom:down", "Bottom:up", "Bottom:click"}));

    group.blocksRaycasts = true;
    // The same result for a single element: its Image stops being a target while the group blocks
    // again.
    top->GetComponent<Image>()->raycastTarget = false;
    log.clear();
    Click(overlap);
    EXPECT_EQ(log, (Log{"Bottom:down", "Bottom:up", "Bottom:click"}));

    // A hidden element takes nothing.
    top->GetComponent<Image>()->raycastTarget = true;
    panel->SetActive(false);
    log.clear();
    Click(overlap);
    EXPECT_EQ(log, (Log{"Bottom:down", "Bottom:up", "Bottom:click"}));
}

TEST_F(PointerRoutingTest, ACanvasOfHigherSortOrderIsOnTop) {
    TwoTargets();
    GameObject& overlay = engine.CreateObject("Overlay");
    // A second root canvas with the same reference size as the first, so its units are pixels too.
    // Dialog fills it and therefore covers the overlap point.
    overlay.AddComponent<Canvas>().sortOrder = 5;
    overlay.AddComponent<CanvasScaler>().referenceResolution = {400.0f, 200.0f};
    overlay.AddComponent<RectTransform>();
    Picture("Dialog", &overlay, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        .Owner()
        .AddComponent<Recorder>(log);
    Click(overlap);
    EXPECT_EQ(log, (Log{"Dialog:down", "Dialog:up", "Dialog:click"}));
    // Drawn last, too.
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), 3u);
}

TEST_F(PointerRoutingTest, APressFindsItsHandlerUpTheHierarchy) {
    // A button whose label covers it: the press lands on the label and is taken by the button.
    GameObject& button =
        Picture("Button", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}).Owner();
    button.AddComponent<Recorder>(log);
    Picture("Label", &button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The raycast gives the object that was hit, not the one that handles the press; Label has no
    // handler, so the search climbs to Button.
    EXPECT_EQ(Ui().Raycast(Window({200.0f, 100.0f}))->Name(), "Label");
    Click({200.0f, 100.0f});
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(PointerRoutingTest, AReleaseOffThePressedElementOrACancelledPressIsNoClick) {
    TwoTargets();
    Ui().PointerDown(Window(overlap));
    // Only Bottom is under the release point. Top still hears the up because it took the press,
    // and Bottom hears nothing.
    Ui().PointerUp(Window({120.0f, 100.0f}));
    EXPECT_EQ(log, (Log{"Top:down", "Top:up"}));
    // Nor is a press cut short by the window losing focus; a drag under way hears its end.
    log.clear();
    Ui().PointerDown(Window(overlap));
    Ui().PointerMove(Window(overlap + glm::vec2(20.0f, 0.0f)));
    // Cancelling sends the up and then the end of the drag, with no click. The PointerUp after it
    // finds no press to finish and adds nothing to the log.
    Ui().CancelPointers();
    Ui().PointerUp(Window(overlap));
    EXPECT_EQ(log, (Log{"Top:down", "Top:begin", "Top:drag 20", "Top:up", "Top:end"}));
}

TEST_F(PointerRoutingTest, DragsGoToThePressedElementWhereverThePointerMoves) {
    TwoTargets();
    Ui().PointerDown(Window(overlap));
    Ui().PointerMove(Window(overlap + glm::vec2(4.0f, 0.0f))); // within the threshold: no drag yet
    // The first move that passes the threshold sends both begin and drag. The delta counts from
    // the previous move and not from the press: 150 - 4 = 146, then 170 - 150 = 20.
    Ui().PointerMove(Window(overlap + glm::vec2(150.0f, 0.0f)));
    Ui().PointerMove(Window(overlap + glm::vec2(170.0f, 0.0f)));
    // The release is at x = 345, far off Top, which ends at 250, so no click follows.
    Ui().PointerUp(Window(overlap + glm::vec2(170.0f, 0.0f)));
    EXPECT_EQ(log, (Log{"Top:down", "Top:begin", "Top:drag 146", "Top:drag 20", "Top:up", "Top:end"}));
}

TEST_F(PointerRoutingTest, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
    // A scrolling list (drags) holding a row that takes presses.
    GameObject& list = Picture("List", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).Owner();
    list.AddComponent<Recorder>(log);
    Picture("Row", &list, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50}})
        .Owner()
        .AddComponent<PressRecorder>(log);
    const glm::vec2 row{200.0f, 100.0f};
    Ui().PointerDown(Window(row));
    // Row has no drag handler, so the drag goes to List. Row gets its up before List's begin, and
    // the later release on Row gives no click, so scrolling a list does not press the row under
    // the finger.
    Ui().PointerMove(Window(row + glm::vec2(0.0f, 30.0f)));
    Ui().PointerUp(Window(row));
    EXPECT_EQ(log, (Log{"Row:down", "Row:up", "List:begin", "List:drag 0", "List:end"}));
}

TEST_F(PointerRoutingTest, FingersAreTrackedApart) {
    TwoTargets();
    // The last argument identifies the pointer. The second finger presses and clicks Bottom while
    // the first still holds Top, and each release is matched to its own press.
    Ui().PointerDown(Window(overlap), 1);
    Ui().PointerDown(Window({120.0f, 100.0f}), 2);
    Ui().PointerUp(Window({120.0f, 100.0f}), 2);
    Ui().PointerUp(Window(overlap), 1);
    EXPECT_EQ(log, (Log{"Top:down", "Bottom:down", "Bottom:up", "Bottom:click", "Top:up", "Top:click"}));
}

TEST_F(PointerRoutingTest, AHandlerThatDestroysItsObjectEndsThePressQuietly) {
    TwoTargets();
    // The listener destroys the object in the middle of handling its own click, so the module must
    // get through the rest of the release without that object.
    top->AddComponent<Button>().ClickListeners().Add([&] { engine.Destroy(*top); });
    Ui().PointerDown(Window(overlap));
    Ui().PointerMove(Window(overlap + glm::vec2(20.0f, 0.0f)));
    // Moved by 20 to x = 195 and so still on Top: a drag that ends on the pressed element counts
    // as a click here.
    Ui().PointerUp(Window(overlap + glm::vec2(20.0f, 0.0f)));
    engine.Frame(0.016f);
    Click(overlap);
    // The second press can reach Bottom only if Top is gone, which also proves that the first
    // release did click.
    EXPECT_EQ(log.back(), "Bottom:click");
}

} // namespace
} // namespace wb
