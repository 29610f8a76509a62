/*
 * Checks the shipped interface templates in two ways. The first test validates each file without
 * opening it and reports its load errors; the second opens each notice through the popup service
 * and compares its layer and its parent.
 */
#include "UiFixture.h"
#include "ui/BasePopup.h"

namespace {

class ShippedTemplatesTest : public UiFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedTemplatesTest, ParsesWithEveryReferenceAndTypeResolved) {
    auto& resources = engine.Module<wb::Resources>();
    resources.SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));
    // Each error becomes a failure of its own and the loop goes on, so one run lists them all. An
    // empty result passes.
    for (const wb::LoadError& e : resources.Validate(GetParam(), false))
        ADD_FAILURE() << e.file << ": " << e.jsonPath << ": " << e.message;
}

// These are paths from the assets folder, so popups carry the "Resources/" prefix that is left out
// of the ids given to OpenPopup.
INSTANTIATE_TEST_SUITE_P(Files, ShippedTemplatesTest,
                         ::testing::Values("Resources/UIPopups/WaveTitlePopup",
                                           "Resources/UIPopups/BossFightPopup",
                                           "Resources/UIPopups/TutorialControlPopup", "prefabs/ui/TopPanel",
                                           "prefabs/ui/GameCanvas"));

struct LayerCase {
    const char* id;
    UISystemLayer layer;
};

class PopupLayerTest : public UiFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PopupLayerTest, EachNoticeOpensOnItsLayer) {
    UseShippedAssets();
    UISystem& service = Service();
    // The same two numbers go to each notice; the wave title reads them as wave index and wave
    // count.
    BasePopup* popup = service.OpenPopup(GetParam().id, {0, 12});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Layer(), GetParam().layer);
    // The enum's number serves as the index into the fixture's layers, so the two orders must
    // agree.
    EXPECT_EQ(popup->GetTransform().Parent(), layers[static_cast<int>(GetParam().layer)]);
}

INSTANTIATE_TEST_SUITE_P(Notices, PopupLayerTest,
                         ::testing::Values(LayerCase{"UIPopups/WaveTitlePopup", UISystemLayer::Layer2},
                                           LayerCase{"UIPopups/BossFightPopup", UISystemLayer::Layer2},
                                           LayerCase{"UIPopups/TutorialControlPopup",
                                                     UISystemLayer::Layer4}));

} // namespace
