#pragma once
#include "platform/serialize/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace wb {

/// Which fixed argument a UiCall passes.
enum class UiArgument { None, Bool, Int, Float, String };

/// An operation called by name on the components of a target object (button clicks, slider changes):
/// every component of the target whose type has the operation is called.
struct UiCall {
    Handle<GameObject> target;
    std::string operation;
    /// None passes what the caller gives (a slider its value); the others pass their value field.
    UiArgument argument = UiArgument::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    [[nodiscard]] OperationArg Argument(const OperationArg& given = {}) const;
    /// False (with a warning naming `source`) when the target is gone or none of its components has the
    /// operation.
    bool Invoke(std::string_view source, const OperationArg& given = {}) const;
};

/// Invokes each call in order; a call may change the list or destroy its owner (the list lives on
/// until the end of the frame).
void InvokeAll(const std::vector<UiCall>& calls, std::string_view source, const OperationArg& given = {});

} // namespace wb
