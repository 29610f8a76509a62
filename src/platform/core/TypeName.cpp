/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name on failure.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wb {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled buffer comes from malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

} // namespace wb
