/*
 * Builds charts from short lists of values and checks the segments and point markers they create.
 * The fixture writes a marker prefab to a temporary folder and wires a chart to one view and two
 * reference points. Show then sets the data, applies it and runs frames until the delayed build
 * has happened. The tests read the created objects back through the handles held by the view.
 */
#include "toolkit/images/ChartBase.h"
#include "TestWav.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRegistration.h"
#include "toolkit/images/ImagesTypesRegistration.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb::test {
namespace {

const Color BLUE{0, 0, 1, 1};

/// A 400 x 200 chart centred in a canvas, its references at (-150, -80) and (150, 80), one line view
/// with a point marker whose ring takes the line's colour.
class ChartFixture : public ::testing::Test {
protected:
    ChartFixture() {
        RegisterUiTypes();
        RegisterImagesTypes();
        std::filesystem::create_directories(dir.Path() / "prefabs");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before Resources is given the folder. The prefab is inactive, so a marker
        // that shows has been activated since. The tests find its ring by the child's name.
        std::ofstream(dir.Path() / "prefabs" / "Point.json")
            << R"({"name": "Point", "active": false, "components": [{"type": "RectTransform"}],
                   "children": [{"name": "colored_around",
                                 "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
        engine.Module<Resources>().SetAssets(AssetFolder(dir.Path()));
        engine.Module<Routines>();
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& object = engine.CreateObject("Chart", &canvas.GetTransform());
        object.AddComponent<RectTransform>().SetSizeDelta({400, 200});
        chart = &object.AddComponent<ChartBase>();
        view = &object.AddComponent<ChartViewData>();
        view->lineColor = BLUE;
        view->linePointPrefab.path = "prefabs/Point";
        chart->chartsViewData = {view};
        // Lower left and upper right: they span 300 by 160, the figures that the expected
        // positions are built on.
        for (glm::vec2 p : {glm::vec2(-150, -80), glm::vec2(150, 80)}) {
            GameObject& ref = engine.CreateObject("Ref", &object.GetTransform());
            ref.GetTransform().SetLocalPosition({p, 0});
            chart->chartRangePoints.emplace_back(&ref.GetTransform());
        }
    }

    /// Sets line 0, applies, and lets the delayed build run.
    void Show(std::vector<float> values) {
        std::vector<ChartData> data;
        for (float v : values)
            data.push_back({static_cast<float>(data.size()), v});
        chart->SetData(std::move(data));
        chart->Apply();
        // 0.12 s in all, enough for the delay, which is over by 0.11 s.
        for (int i = 0; i < 12; ++i)
            engine.Frame(0.01f);
    }
    glm::vec2 At(const Handle<GameObject>& o) { return o->GetComponent<RectTransform>()->AnchoredPosition(); }
    glm::vec2 Size(const Handle<GameObject>& o) { return o->GetComponent<RectTransform>()->SizeDelta(); }

    // Declared first, so destroyed last: the folder outlasts the engine that loads from it.
    TempFolder dir;
    Engine engine{1};
    ChartBase* chart = nullptr;
    ChartViewData* view = nullptr;
};

TEST(ChartRanges, AreTheSmallestAndLargestHeightValue) {
    EXPECT_EQ(ChartBase::GetYRanges({{0, 3}, {1, -2}, {2, 7}, {3, 1}}), std::make_pair(-2.0f, 7.0f));
    // A single value is both ends of the range. A search that began at 0 would give 0 and 4.
    EXPECT_EQ(ChartBase::GetYRanges({{5, 4}}), std::make_pair(4.0f, 4.0f));
    EXPECT_EQ(ChartBase::GetYRanges({}), std::make_pair(0.0f, 0.0f));
}

TEST_F(ChartFixture, PointsAreSpacedByOrderAndTheLargestValueReachesHalfTheHeight) {
    Show({1, 3, 5});
    ASSERT_EQ(view->lineObjects.size(), 3u);
    // The values 1, 3 and 5 lie at 0, 1/2 and 1 of their range, and half of the 160 units is used,
    // so they stand 0, 40 and 80 above -80.
    const float heights[] = {-80.0f, -80.0f + 160.0f * 0.25f, -80.0f + 160.0f * 0.5f};
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec2 at = At(view->lineObjects[i]);
        // The 300 units are divided by the number of points, not of gaps, after an inset of 20: x
        // is -130, -30 and 70.
        EXPECT_NEAR(at.x, -150.0f + 20.0f + static_cast<float>(i) / 3.0f * 300.0f, 1e-3f) << i;
        EXPECT_NEAR(at.y, heights[i], 1e-3f) << i;
        EXPECT_EQ(view->lineObjects[i]->Name(), "Segment0" + std::to_string(i + 1));
        EXPECT_EQ(view->lineObjects[i]->GetComponent<Image>()->color, BLUE);
        // A point marker on every point, shown, its ring in the line's colour.
        const Handle<GameObject>& point = view->pointObjects.at(i);
        EXPECT_TRUE(point->ActiveSelf());
        EXPECT_EQ(At(point), at);
        EXPECT_EQ(point->GetTransform().Find("colored_around")->Owner().GetComponent<Image>()->color, BLUE);
    }
    // Each segment reaches the next point; the last has no length.
    const glm::vec2 step = At(view->lineObjects[1]) - At(view->lineObjects[0]);
    // The step is (100, 40), so the first segment is about 107.7 long and turned by about 21.8
    // degrees.
    EXPECT_NEAR(Size(view->lineObjects[0]).x, glm::length(step), 1e-3f);
    EXPECT_NEAR(Size(view->lineObjects[0]).y, 4.0f, 1e-6f);
    EXPECT_NEAR(view->lineObjects[0]->GetTransform().LocalEulerAngles().z,
                glm::degrees(std::atan2(step.y, step.x)), 1e-2f);
    EXPECT_EQ(Size(view->lineObjects[2]), glm::vec2(0.0f, 4.0f));
}

TEST_F(ChartFixture, ApplyingAgainReplacesTheLineAndItsPoints) {
    Show({1, 3, 5});
    // Copied out of the lists because the second Show refills them. The copies turn false once
    // their objects are destroyed.
    const Handle<GameObject> oldSegment = view->lineObjects[0];
    const Handle<GameObject> oldPoint = view->pointObjects[0];
    // Fewer values than before show that no old segment is left over. Being equal, they have a
    // range of 0, so the height cannot come from dividing by it.
    Show({2, 2});
    EXPECT_FALSE(oldSegment);
    EXPECT_FALSE(oldPoint);
    ASSERT_EQ(view->lineObjects.size(), 2u);
    EXPECT_EQ(view->pointObjects.size(), 2u);
    // Equal values lie along the lower reference.
    EXPECT_NEAR(At(view->lineObjects[1]).y, -80.0f, 1e-3f);
}

TEST_F(ChartFixture, AnIndexPastTheViewsDrawsWithTheFirstAndNothingIsBuiltBeforeTheDelay) {
    chart->SetData(3, {{0, 1}, {1, 2}});
    EXPECT_EQ(chart->ChartViews().at(3).Get(), view);
    chart->Apply();
    // 0.05 s falls short of the delay, and the next 0.06 s brings the sum to 0.11 s. In between
    // the list is empty, because Apply does not build at once.
    engine.Frame(0.05f);
    EXPECT_TRUE(view->lineObjects.empty());
    engine.Frame(0.06f);
    EXPECT_EQ(view->lineObjects.size(), 2u);
}

} // namespace
} // namespace wb::test
