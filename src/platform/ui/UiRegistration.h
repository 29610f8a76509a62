#pragma once

namespace wb {

/// Registers the interface components (Canvas, CanvasScaler, RectTransform, CanvasGroup, Image, Text,
/// Button, Slider) with their fields, the UiCall struct and the enumerations, so scene files can build them.
void RegisterUiTypes();

} // namespace wb
