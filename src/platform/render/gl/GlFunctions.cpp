/*
 * Fills the table of GL function pointers by expanding the shared list into one lookup and null
 * check per entry.
 */
#include "platform/render/gl/GlFunctions.h"

namespace wb::render::gl {

bool Functions::Load(void* (*lookup)(const char*), const char** missing) {
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a type and a member name
#define WB_GL_LOAD(type, name)                                                                               \
    name = reinterpret_cast<type>(lookup("gl" #name));                                                       \
    if (!name) {                                                                                             \
        *missing = "gl" #name;                                                                               \
        return false;                                                                                        \
    }
    // The Clear row, for one, looks up glClear; if that gives null, missing points to the name, a
    // literal that outlives the call, and loading stops.
    WB_GL_FUNCTIONS(WB_GL_LOAD)
#undef WB_GL_LOAD
    // NOLINTEND(bugprone-macro-parentheses)
    return true;
}

} // namespace wb::render::gl
