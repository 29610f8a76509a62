/*
 * Checks how the popup service opens, places, lists, announces and closes popups. Most tests write
 * a small template into the temporary folder, start the service with Service and open copies from
 * it. The service records each opened popup as a pair of id and object, and closing through it
 * needs both. The parent comes from the given layer or transform, from the popup's own layer or
 * from the static root, depending on how it was opened.
 */
#include "UiFixture.h"
#include "support/LogRecorder.h"
#include "ui/BasePopup.h"

namespace {

using wb::log::Level;

/// Every announcement of the service, as "opened <id>" or "closed <id>", with the object.
struct Announcements {
    // The listeners hold a pointer to this object, so it must not be moved or copied from while
    // the service announces.
    explicit Announcements(IUISystem& ui) {
        ui.EventPopupOpened().Add(
            [this](const std::string& id, wb::GameObject* go) { Log("opened " + id, go); });
        ui.EventPopupClosed().Add(
            [this](const std::string& id, wb::GameObject* go) { Log("closed " + id, go); });
    }
    // Both lists grow together: objects[i] belongs to texts[i].
    void Log(std::string what, wb::GameObject* go) {
        texts.push_back(std::move(what));
        objects.push_back(go);
    }
    std::vector<std::string> texts;
    std::vector<wb::GameObject*> objects;
};

using UISystemTest = UiFixture;

TEST_F(UISystemTest, ThePopupServiceIsTheSingleInstanceOfItsType) {
    UISystem& service = Service();
    // The instance is looked up by engine and must be the very component that the fixture added.
    EXPECT_EQ(UISystem::Instance(engine), &service);
}

TEST_F(UISystemTest, OpeningTwiceGivesTwoCopiesAndClosingTakesOnlyTheOneNamed) {
    WritePopup("UIPopups/Notice");
    UISystem& service = Service();
    Announcements heard(service);
    BasePopup* first = service.OpenPopup("UIPopups/Notice", {});
    BasePopup* second = service.OpenPopup("UIPopups/Notice", {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    // The list follows the order of opening, and both copies stand in it although they share an
    // id.
    EXPECT_EQ(service.GetOpenedPopups(), (std::vector<BasePopup*>{first, second}));

    wb::GameObject* secondObject = &second->Owner();
    // The id alone would fit both copies; the object decides which one is closed.
    service.ClosePopup("UIPopups/Notice", secondObject);
    EXPECT_FALSE(second->IsAlive());
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(service.GetOpenedPopups(), (std::vector<BasePopup*>{first}));
    EXPECT_EQ(heard.texts, (std::vector<std::string>{"opened UIPopups/Notice", "opened UIPopups/Notice",
                                                     "closed UIPopups/Notice"}));
    // Two openings came first, so index 2 is the closing.
    EXPECT_EQ(heard.objects[2], secondObject);

    // The same object under another id is not a recorded pair.
    wb::test::LogRecorder log;
    service.ClosePopup("UIPopups/Other", &first->Owner());
    EXPECT_EQ(log.Count(Level::Warning, "UISYSTEM : There is no Popup with this id UIPopups/Other"), 1);
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(UISystemTest, APopupThatClosesItselfStaysListedUntilClosedThroughTheService) {
    WritePopup("UIPopups/A");
    WritePopup("UIPopups/B");
    UISystem& service = Service();
    BasePopup* a = service.OpenPopup("UIPopups/A", {});
    BasePopup* b = service.OpenPopup("UIPopups/B", {});
    int closes = 0;
    a->OnClose.Add([&] { ++closes; });
    // The popup closes itself here and the service is not asked, so its recorded pair stays.
    a->OnPressedClosePopup();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(a->IsAlive());
    // Only living popups are returned, so this list can be shorter than the recorded pairs.
    EXPECT_EQ(service.GetOpenedPopups(), (std::vector<BasePopup*>{b}));
    Frames(1); // the closed popup is torn down; its pair is still recorded

    Announcements heard(service);
    service.CloseAllOpenedPopups();
    // Both pairs are announced in the order of opening, including the popup that had already
    // closed itself.
    EXPECT_EQ(heard.texts, (std::vector<std::string>{"closed UIPopups/A", "closed UIPopups/B"}));
    // The first object was torn down in the frame above, so listeners get the id with a null
    // object and must be ready for that.
    EXPECT_EQ(heard.objects[0], nullptr);
    EXPECT_FALSE(b->IsAlive());
    service.CloseAllOpenedPopups();
    EXPECT_EQ(heard.texts.size(), 2u) << "the list is empty now";
}

TEST_F(UISystemTest, TheDefaultLayerBecomesTheStaticRootAtStart) {
    // Layer5 differs from each parent expected below, so a popup that went to its own layer would
    // be noticed.
    WritePopup("UIPopups/Notice", "BasePopup", "Layer5");
    // The default layer is an index from 0: 2 means the third layer, which takes effect in the
    // frame that Service runs.
    UISystem& service = Service(2);
    EXPECT_EQ(service.GetStaticPoputsRoot(), layers[2]);
    EXPECT_EQ(service.GetLayerTransform(UISystemLayer::Unknown), layers[2]);
    // OpenPopup2 uses the static root and leaves the popup's own layer aside. The two calls after
    // it go by the layer or transform they are given.
    BasePopup* onDefault = service.OpenPopup2("UIPopups/Notice", {});
    EXPECT_EQ(onDefault->GetTransform().Parent(), layers[2]);
    BasePopup* onLayer = service.OpenPopup("UIPopups/Notice", UISystemLayer::Layer1, {});
    EXPECT_EQ(onLayer->GetTransform().Parent(), layers[0]);
    BasePopup* under = service.OpenPopup("UIPopups/Notice", layers[1], {});
    EXPECT_EQ(under->GetTransform().Parent(), layers[1]);
}

TEST_F(UISystemTest, OpeningByIdAloneEndsUnderThePopupsOwnLayerAfterItWasAnnounced) {
    WritePopup("UIPopups/Notice", "BasePopup", "Layer4");
    WritePopup("UIPopups/Unlayered", "BasePopup", "Unknown");
    UISystem& service = Service();
    service.SetStaticPopupsRoot(layers[0]);
    // Filled by the listener during the announcement, as the parent may have changed by the time
    // OpenPopup returns.
    wb::Transform* parentWhenAnnounced = nullptr;
    service.EventPopupOpened().Add(
        [&](const std::string&, wb::GameObject* go) { parentWhenAnnounced = go->GetTransform().Parent(); });

    BasePopup* popup = service.OpenPopup("UIPopups/Notice", {});
    // Opening has two steps: the copy is placed under the static root and announced, and only then
    // moved to its own layer. A listener must not take the parent it sees for the final one.
    EXPECT_EQ(parentWhenAnnounced, layers[0]) << "placed under the static root first";
    EXPECT_EQ(popup->GetTransform().Parent(), layers[3]);
    // Layer Unknown resolves to the static root, so this popup stays where it was first placed.
    EXPECT_EQ(service.OpenPopup("UIPopups/Unlayered", {})->GetTransform().Parent(), layers[0]);

    // Without a static root the first parent is the first canvas, and a popup of layer Unknown is
    // then left with no parent at all.
    service.SetStaticPopupsRoot(nullptr);
    BasePopup* stray = service.OpenPopup("UIPopups/Unlayered", {});
    EXPECT_EQ(parentWhenAnnounced, &engine.FindComponent<wb::Canvas>()->GetTransform());
    EXPECT_EQ(stray->GetTransform().Parent(), nullptr);
}

TEST_F(UISystemTest, TheCopyKeepsTheTemplatesSizeAtZeroPositionAndUnitScale) {
    WritePopup("UIPopups/Notice", "BasePopup", "Layer1", 640, 900);
    UISystem& service = Service();
    // The layer gets an unusual scale and size, so a copy that took over or made up for its
    // parent's values would fail the checks below.
    layers[0]->SetLocalScale(glm::vec3(2.0f));
    layers[0]->Owner().GetComponent<wb::RectTransform>()->SetSizeDelta({50.0f, 50.0f});
    BasePopup* popup = service.OpenPopup("UIPopups/Notice", UISystemLayer::Layer1, {});
    const auto& rect = *popup->Owner().GetComponent<wb::RectTransform>();
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(640.0f, 900.0f));
    EXPECT_EQ(popup->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(popup->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(UISystemTest, AMissingTemplateIsOneWarningAndNothingElse) {
    UISystem& service = Service();
    Announcements heard(service);
    // Created after the service has started, so the log holds only what the failed opening writes.
    wb::test::LogRecorder log;
    EXPECT_EQ(service.OpenPopup("UIPopups/Nowhere", {}), nullptr);
    EXPECT_EQ(log.Count(Level::Warning, "UISystem: Cannot find popup with id = UIPopups/Nowhere"), 1);
    // The count of all lines shows that nothing else was logged beside the warning.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(heard.texts.empty());
    EXPECT_TRUE(service.GetOpenedPopups().empty());
}

TEST_F(UISystemTest, TheTypedOpeningGivesThePopupClassTheCallerExpects) {
    WritePopup("UIPopups/Notice");
    UISystem& service = Service();
    // The typed form is called through the interface, as by code that knows only IUISystem.
    IUISystem& asService = service;
    EXPECT_NE(asService.OpenPopup<BasePopup>("UIPopups/Notice", {}), nullptr);
}

} // namespace
