/*
 * Matches a declared service field against the registered list and notes when nothing fits. Begin
 * has to precede each system's Declare, since it clears the flag and stores the system and name
 * that the error message reads.
 */
#include "platform/ecs/EcsInjector.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/ecs/EcsSystems.h"

#include <cassert>

namespace wb {

void EcsInjector::Begin(const IEcsSystem& declaring, const std::string& name) {
    system = &declaring;
    systemName = &name;
    missing = false;
}

// The earliest registration wins; a read-only entry is passed over for a mutable field, so a later
// mutable one can still fill it.
void* EcsInjector::FindService(int type, bool readOnlyField) const {
    for (const detail::EcsService& service : services)
        if (service.type == type && (readOnlyField || !service.readOnly))
            return service.object;
    return nullptr;
}

void EcsInjector::ReportMissing(const std::type_info& fieldPointerType) {
    missing = true;
    const std::string name = systemName->empty() ? ReadableTypeName(typeid(*system)) : *systemName;
    log::Error("EcsSystems: {0} declares a field of type {1} that no registered service fills; the system is "
               "left out",
               name, ReadableTypeName(fieldPointerType));
    assert(false && "a system declares a field that no registered service fills (see the error above)");
}

} // namespace wb
