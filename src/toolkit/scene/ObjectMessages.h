#pragma once
#include "platform/scene/GameObject.h"
#include "platform/serialize/TypeRegistry.h"

#include <string>

/// Calls the operation `name` with `arg` on every component of `target` that has it; components
/// without it are passed over. Components added meanwhile are not called.
void SendObjectMessage(wb::GameObject& target, const std::string& name, const wb::OperationArg& arg = {});
