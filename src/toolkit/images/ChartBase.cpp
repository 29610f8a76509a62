/*
 * Draws line charts out of stretched, rotated image segments, one per data point, with optional
 * markers. SetData stores the values in a view and Apply schedules _Apply, which rebuilds each
 * view that is still there. CreateSegment places a segment at its own point and then turns the one
 * before it to meet that point, so segments must be built in index order.
 */
#include "toolkit/images/ChartBase.h"

#include "platform/core/Log.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "toolkit/images/ImageHelper.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// Segments start this far right of the lower-left reference (canvas units).
constexpr float FIRST_POINT_OFFSET = 20.0f;
/// Length of a segment before it is joined to the next point (canvas units).
constexpr float UNJOINED_SEGMENT_LENGTH = 30.0f;

/// Puts `rt` at `local` in its parent's own space (origin at the parent's pivot), whatever the
/// parent's size: its anchors go to the parent's pivot.
void PlaceAt(wb::RectTransform& rt, const wb::RectTransform* parent, glm::vec2 local) {
    // Without a parent rect the centre stands in for the pivot.
    const glm::vec2 origin = parent ? parent->Pivot() : glm::vec2(0.5f);
    rt.SetAnchors(origin, origin);
    rt.SetAnchoredPosition(local);
}

/// Where PlaceAt put the element (its transform follows only at the next layout).
glm::vec2 PlacedAt(const wb::GameObject& o) {
    // PlaceAt anchors elements at the parent's pivot, so their anchored positions share one origin
    // and can be subtracted from each other.
    const auto* rt = o.GetComponent<wb::RectTransform>();
    return rt ? rt->AnchoredPosition() : glm::vec2(o.GetTransform().LocalPosition());
}

} // namespace

void ChartBase::SetData(int chartIndex, std::vector<ChartData> data) {
    auto it = chartViews.find(chartIndex);
    // The view is looked up once per index and its handle is kept for later calls.
    if (it == chartViews.end())
        it = chartViews.emplace(chartIndex, wb::Handle<ChartViewData>(GetChartViewData(chartIndex))).first;
    if (ChartViewData* view = it->second.Get())
        view->data = std::move(data);
}

void ChartBase::Apply() {
    // The data is read when the delayed call fires, so a SetData made within the 0.1 seconds is
    // still drawn.
    GetEngine().Module<wb::Routines>().Invoke(*this, "_Apply", 0.1f);
}

void ChartBase::_Apply() {
    chartRT = Owner().GetComponent<wb::RectTransform>();
    for (auto& [index, view] : chartViews)
        if (ChartViewData* v = view.Get())
            CreateChartFor(*v);
}

ChartViewData* ChartBase::GetChartViewData(int index) const {
    if (chartsViewData.empty())
        return nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < chartsViewData.size())
        return chartsViewData[static_cast<std::size_t>(index)].Get();
    // An index out of range falls back to the first view: with three views, index 5 gets view 0.
    return chartsViewData.front().Get();
}

std::pair<float, float> ChartBase::GetYRanges(const std::vector<ChartData>& data) {
    if (data.empty())
        return {0.0f, 0.0f};
    const auto [lo, hi] =
        std::minmax_element(data.begin(), data.end(),
                            [](const ChartData& a, const ChartData& b) { return a.VertValue < b.VertValue; });
    return {lo->VertValue, hi->VertValue};
}

void ChartBase::CreateChartFor(ChartViewData& view) {
    // Rebuilding replaces the whole line, its point markers included.
    for (auto* list : {&view.lineObjects, &view.pointObjects}) {
        // Clearing comes before the checks below, so empty data or absent range points leave the
        // chart blank instead of showing the old line.
        for (auto& o : *list)
            if (wb::GameObject* object = o.Get())
                GetEngine().Destroy(*object);
        list->clear();
    }
    if (view.data.empty())
        return;
    if (chartRangePoints.size() < 2 || !chartRangePoints[0] || !chartRangePoints[1]) {
        wb::log::Error("ChartBase {0}: the chart needs its two range points", Owner().Name());
        return;
    }
    const auto range = GetYRanges(view.data);
    const int total = static_cast<int>(view.data.size());
    for (int i = 0; i < total; ++i)
        view.lineObjects.emplace_back(
            &CreateSegment(i, total, view.data[static_cast<std::size_t>(i)], range, view));
}

wb::GameObject& ChartBase::CreateSegment(int index, int total, const ChartData& d,
                                         std::pair<float, float> range, ChartViewData& view) {
    const glm::vec2 p0(chartRangePoints[0]->LocalPosition());
    const glm::vec2 p1(chartRangePoints[1]->LocalPosition());
    const float thickness = static_cast<float>(view.lineThickness);

    wb::GameObject& segment =
        GetEngine().CreateObject(fmt::format("Segment{:02}", index + 1), &GetTransform());
    auto& rt = segment.AddComponent<wb::RectTransform>();
    auto& image = segment.AddComponent<wb::Image>();
    image.color = view.lineColor;
    image.raycastTarget = false;
    if (auto picture = view.lineTexture.Get(GetEngine()))
        ShowSprite(image, ImageHelper::CreateSprite(GetEngine().Module<wb::UiModule>(), *picture, 100.0f),
                   false);
    // The pivot at the middle of the left edge sits on the data point, so a later rotation swings
    // the segment about that point.
    rt.SetPivot({0.0f, 0.5f});
    // The last segment has no next point to reach, so its width stays 0.
    rt.SetSizeDelta({index + 1 < total ? UNJOINED_SEGMENT_LENGTH : 0.0f, thickness});

    // A line of equal values would divide by zero: it lies along the lower reference.
    const float spread = range.second - range.first;
    // The doubled spread keeps the line in the lower half of the reference span. For a range of 10
    // to 30, a value of 20 gives 10 / 40 = 0.25 and the highest value gives 0.5.
    const float share = spread > 0.0f ? (d.VertValue - range.first) / (spread * 2.0f) : 0.0f;
    // Dividing by total, not total - 1, leaves one step free at the right: with four points over a
    // width of 400, the offsets are 20, 120, 220 and 320.
    const glm::vec2 at(p0.x + FIRST_POINT_OFFSET +
                           static_cast<float>(index) / static_cast<float>(total) * (p1.x - p0.x),
                       p0.y + (p1.y - p0.y) * share);
    PlaceAt(rt, chartRT.Get(), at);
    AddPoint(view, at);

    // The caller appends this segment only after the call returns, so back() is still the previous
    // one. Appending it in here would make the segment join to itself.
    if (index > 0)
        if (wb::GameObject* previous = view.lineObjects.back().Get()) {
            // The previous segment turns toward this point and reaches it.
            const glm::vec2 delta = at - PlacedAt(*previous);
            // A delta of (100, 100) gives 45 degrees and a length of about 141.
            const float angle = std::atan2(delta.y, delta.x) * 180.0f / glm::pi<float>();
            previous->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
            previous->GetComponent<wb::RectTransform>()->SetSizeDelta({glm::length(delta), thickness});
        }
    return segment;
}

void ChartBase::AddPoint(ChartViewData& view, glm::vec2 at) {
    // Markers are optional: without a prefab only the line is drawn.
    const wb::Template* prefab = view.linePointPrefab.Get(GetEngine());
    if (!prefab)
        return;
    wb::GameObject* point = GetEngine().Module<wb::Resources>().Instantiate(*prefab, &GetTransform());
    if (!point)
        return;
    point->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    point->SetActive(true);
    if (auto* rt = point->GetComponent<wb::RectTransform>())
        PlaceAt(*rt, chartRT.Get(), at);
    else
        point->GetTransform().SetLocalPosition({at, 0.0f});
    // Only the child of this name takes the line's colour; a marker without it keeps its own
    // colours.
    if (wb::Transform* around = point->GetTransform().Find("colored_around"))
        if (auto* image = around->Owner().GetComponent<wb::Image>())
            image->color = view.lineColor;
    // Recorded so that the next rebuild can destroy the marker along with the line.
    view.pointObjects.emplace_back(point);
}
