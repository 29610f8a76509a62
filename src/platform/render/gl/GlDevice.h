#pragma once
#include "platform/render/IRenderDevice.h"

#include <memory>

namespace wb::render::gl {

/// The OpenGL 3.3 core / GLES 3.0 back end on the context current on this thread. `lookup` finds
/// entry points by name (SDL_GL_GetProcAddress). Returns null, with the reason logged, when the
/// context lacks an entry point or a shader does not build.
std::unique_ptr<IRenderDevice> CreateDevice(void* (*lookup)(const char*), bool gles);

} // namespace wb::render::gl
