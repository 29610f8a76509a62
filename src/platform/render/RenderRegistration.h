#pragma once

namespace wb {

/// Registers MeshRenderer, Camera, Light, RenderSettings and ParticleEffect with their fields
/// (and the Shading, Blend and ClearMode enumerations) so scene files can build and set them.
void RegisterRenderTypes();

} // namespace wb
