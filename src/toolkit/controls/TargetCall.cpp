/*
 * Builds a one-off interface call from the target, operation name and argument, and leaves finding
 * the operation to that call.
 */
#include "toolkit/controls/TargetCall.h"

#include "platform/ui/UiCall.h"

namespace controls {

void CallTarget(const wb::Handle<wb::GameObject>& target, const std::string& function,
                const wb::OperationArg& arg, std::string_view source) {
    if (!target || function.empty())
        return;
    wb::UiCall call;
    call.target = target;
    call.operation = function;
    call.Invoke(source, arg);
}

} // namespace controls
