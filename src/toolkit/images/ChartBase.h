#pragma once
#include "platform/scene/Component.h"
#include "toolkit/images/ChartData.h"
#include "toolkit/images/ChartViewData.h"

#include <map>
#include <utility>
#include <vector>

namespace wb {
class RectTransform;
}

/// A line chart in an interface rectangle. Each line is a ChartViewData; its points are spaced evenly
/// from the lower-left reference point rightward and raised by their value between the smallest and
/// largest value of the line (the largest reaching half the reference height).
///
///     chart.SetData(0, {{0, 1}, {1, 3}, {2, 5}});
///     chart.Apply();   // the lines are built 0.1 s later
class ChartBase : public wb::Component {
public:
    ChartBase() { SetFrameSteps(0); }

    /// The views the lines are drawn with, by chart index.
    std::vector<wb::Handle<ChartViewData>> chartsViewData;
    /// [0] the lower-left reference, [1] the upper-right reference, in the chart's own space.
    std::vector<wb::Handle<wb::Transform>> chartRangePoints;

    /// Gives line `chartIndex` its points (an index past the views draws with the first view).
    void SetData(int chartIndex, std::vector<ChartData> data);
    /// Gives line 0 its points.
    void SetData(std::vector<ChartData> data) { SetData(0, std::move(data)); }
    /// Builds every line that has data 0.1 s from now.
    void Apply();
    /// Builds every line now (what Apply calls by name).
    void _Apply();

    /// The view line `chartIndex` is drawn with: its own, else the first; null when there is none.
    [[nodiscard]] ChartViewData* GetChartViewData(int index) const;
    /// The views of the lines given data, by chart index.
    [[nodiscard]] const std::map<int, wb::Handle<ChartViewData>>& ChartViews() const { return chartViews; }
    /// The smallest and largest height value of `data` (0, 0 when empty).
    [[nodiscard]] static std::pair<float, float> GetYRanges(const std::vector<ChartData>& data);

private:
    void CreateChartFor(ChartViewData& view);
    wb::GameObject& CreateSegment(int index, int total, const ChartData& d, std::pair<float, float> range,
                                  ChartViewData& view);
    void AddPoint(ChartViewData& view, glm::vec2 at);

    wb::Handle<wb::RectTransform> chartRT;
    std::map<int, wb::Handle<ChartViewData>> chartViews;
};
