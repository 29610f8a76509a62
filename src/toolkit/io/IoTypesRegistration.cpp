/*
 * Enters two component types in the global type registry, under the names and fields they are
 * looked up by.
 */
#include "toolkit/io/IoTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/io/AspectRatioDeactivator.h"
#include "toolkit/io/NetworkRequestController.h"

void RegisterIoTypes() {
    auto& registry = wb::TypeRegistry::Global();
    // Only the address and command are registered as fields; parameters and the answer handler
    // have to be set from code.
    registry.Component<NetworkRequestController>("NetworkRequestController")
        .Field("url", &NetworkRequestController::url)
        .Field("cmd", &NetworkRequestController::cmd)
        .Operation("Send", &NetworkRequestController::Send);
    registry.Component<AspectRatioDeactivator>("AspectRatioDeactivator")
        .Field("disableIfIPad", &AspectRatioDeactivator::disableIfIPad);
}
