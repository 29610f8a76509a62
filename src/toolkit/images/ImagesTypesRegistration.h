#pragma once

/// Registers the chart, its lines and points, and the picture animator, which scene files may name.
void RegisterImagesTypes();
