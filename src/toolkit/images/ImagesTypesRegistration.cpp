/*
 * Enters the types of this folder into the global type registry, pairing each with the names of
 * its fields and operations. The strings are the names that data and calls by name go through, so
 * they must stay in step with their users.
 */
#include "toolkit/images/ImagesTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/images/ChartBase.h"
#include "toolkit/images/IconImage.h"
#include "toolkit/images/Sprite2DSimpleAnimator.h"

void RegisterImagesTypes() {
    auto& registry = wb::TypeRegistry::Global();
    registry.Struct<ChartData>("ChartData")
        .Field("HorizValue", &ChartData::HorizValue)
        .Field("VertValue", &ChartData::VertValue);
    // The object lists are left out because the chart fills them itself.
    registry.Component<ChartViewData>("ChartViewData")
        .Field("data", &ChartViewData::data)
        .Field("linePointPrefab", &ChartViewData::linePointPrefab)
        .Field("lineTexture", &ChartViewData::lineTexture)
        .Field("lineThickness", &ChartViewData::lineThickness)
        .Field("lineColor", &ChartViewData::lineColor);
    registry.Component<ChartBase>("ChartBase")
        .Field("chartsViewData", &ChartBase::chartsViewData)
        .Field("chartRangePoints", &ChartBase::chartRangePoints)
        .Operation("Apply", &ChartBase::Apply)
        .Operation("_Apply", &ChartBase::_Apply);
    registry.Component<IconImage>("IconImage").Field("icon", &IconImage::icon);
    // The animator's Start schedules "IncFrame" by this very string, so renaming the operation
    // here means changing that call too.
    registry.Component<Sprite2DSimpleAnimator>("Sprite2DSimpleAnimator")
        .Field("frames", &Sprite2DSimpleAnimator::frames)
        .Field("fps", &Sprite2DSimpleAnimator::fps)
        .Operation("IncFrame", &Sprite2DSimpleAnimator::IncFrame);
}
