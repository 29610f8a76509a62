/*
 * Compares the screen's shape with two limits once, at start, and multiplies the object's own
 * local scale.
 */
#include "toolkit/scene/AspectRatioScaler.h"

#include "platform/render/RenderModule.h"

void AspectRatioScaler::Start() {
    const auto& screen = GetEngine().Module<wb::RenderModule>();
    // Converted before dividing: 1920 by 1080 gives 1.78, where whole numbers would give 1.
    const float r = static_cast<float>(screen.ScreenWidth()) / static_cast<float>(screen.ScreenHeight());
    wb::Transform& t = GetTransform();
    if (r < lessAspectRatio && multiplyScale != 0.0f)
        t.SetLocalScale(t.LocalScale() * multiplyScale);
    if (r > greaterAspectRatio && multiplyScaleGreater != 0.0f)
        t.SetLocalScale(t.LocalScale() * multiplyScaleGreater);
}
