#pragma once
#include <string>
#include <typeinfo>

namespace wb {

/// The type's name as written in C++ (`wb::GameClock`), for messages; the compiler's own name when it
/// cannot be read back.
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);

} // namespace wb
