/*
 * Takes handles to all the components before calling any, so an operation may add or destroy
 * components during the loop; a destroyed one resolves to null and is skipped.
 */
#include "toolkit/scene/ObjectMessages.h"

#include "platform/scene/Component.h"

#include <vector>

void SendObjectMessage(wb::GameObject& target, const std::string& name, const wb::OperationArg& arg) {
    std::vector<wb::Handle<wb::Component>> receivers;
    for (const auto& component : target.Components())
        receivers.emplace_back(component.get());
    for (const auto& receiver : receivers)
        if (wb::Component* c = receiver.Get())
            wb::TypeRegistry::Global().Call(*c, name, arg);
}
