#pragma once
#include "platform/serialize/TypeRegistry.h"

#include <string>
#include <string_view>

namespace controls {

/// Calls the operation `function` with `arg` on every component of `target` that has it; nothing
/// when the target or the name is not set. A target without the operation is warned of, naming
/// `source`.
void CallTarget(const wb::Handle<wb::GameObject>& target, const std::string& function,
                const wb::OperationArg& arg, std::string_view source);

} // namespace controls
