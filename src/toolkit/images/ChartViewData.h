#pragma once
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "toolkit/images/ChartData.h"
#include "toolkit/images/PictureRef.h"

#include <vector>

/// One line of a chart: its points and how it looks. The chart fills the object lists.
class ChartViewData : public wb::Component {
public:
    ChartViewData() { SetFrameSteps(0); }

    std::vector<ChartData> data;
    /// Copied at every point of the line (its child "colored_around", when there is one, takes the
    /// line's colour).
    wb::TemplateRef linePointPrefab;
    /// Picture of the line's segments; a plain bar when none.
    PictureRef lineTexture;
    /// Height of a segment (canvas units).
    int lineThickness = 4;
    wb::Color lineColor;
    /// The line's segments, one per point.
    std::vector<wb::Handle<wb::GameObject>> lineObjects;
    /// The point markers, one per point.
    std::vector<wb::Handle<wb::GameObject>> pointObjects;
};
