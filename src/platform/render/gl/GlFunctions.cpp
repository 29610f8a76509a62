#include "platform/render/gl/GlFunctions.h"

namespace wb::render::gl {

bool Functions::Load(void* (*lookup)(const char*), const char** missing) {
#define WB_GL_LOAD(type, name)                                                                                         \
    name = reinterpret_cast<type>(lookup("gl" #name));                                                                 \
    if (!name) {                                                                                                       \
        *missing = "gl" #name;                                                                                         \
        return false;                                                                                                  \
    }
    WB_GL_FUNCTIONS(WB_GL_LOAD)
#undef WB_GL_LOAD
    return true;
}

} // namespace wb::render::gl
