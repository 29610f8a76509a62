#pragma once

/// Registers the chart, its lines and points, the picture animator and the icon image, which scene
/// files may name.
void RegisterImagesTypes();
