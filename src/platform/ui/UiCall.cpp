/*
 * Calls operations by name through the type registry, as set up in data on buttons and sliders.
 * Invoke resolves the target handle, settles the argument once and offers the operation to each
 * living component in turn. Operations may change the scene while this runs, so both loops go by
 * index and read the size again at every step.
 */
#include "platform/ui/UiCall.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace wb {

OperationArg UiCall::Argument(const OperationArg& given) const {
    switch (argument) {
    case UiArgument::None:
        return given;
    case UiArgument::Bool:
        return boolValue;
    case UiArgument::Int:
        return intValue;
    case UiArgument::Float:
        return floatValue;
    case UiArgument::String:
        return stringValue;
    }
    return given;
}

// True when at least one component took the call, and the search goes on after the first.
bool UiCall::Invoke(std::string_view source, const OperationArg& given) const {
    GameObject* object = target.Get();
    if (!object) {
        log::Warning("{0}: the target of \"{1}\" is gone or was never set", source, operation);
        return false;
    }
    const OperationArg arg = Argument(given);
    const TypeRegistry& registry = TypeRegistry::Global();
    bool called = false;
    // By index: an operation may add components to the target.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& c = *object->Components()[i];
        if (c.IsAlive() && registry.Call(c, operation, arg))
            called = true;
        if (!target.Get())
            break; // the operation destroyed its own object
    }
    if (!called)
        log::Warning("{0}: no component of \"{1}\" has the operation \"{2}\"", source, object->Name(),
                     operation);
    return called;
}

// Calls appended to the list by an earlier call still run in this pass.
void InvokeAll(const std::vector<UiCall>& calls, std::string_view source, const OperationArg& given) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const UiCall call = calls[i]; // the call may change the list it lives in
        call.Invoke(source, given);
    }
}

} // namespace wb
