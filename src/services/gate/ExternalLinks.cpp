/*
 * Holds the opener that outside links go through; passing null to Use brings the system browser
 * back, so Open has an opener to call.
 */
#include "services/gate/ExternalLinks.h"

#include "services/gate/SystemBrowser.h"

ExternalLinks::ExternalLinks(wb::Engine& /*engine*/) : opener(std::make_shared<SystemBrowser>()) {}

void ExternalLinks::Use(std::shared_ptr<IUrlOpener> newOpener) {
    opener = newOpener ? std::move(newOpener) : std::make_shared<SystemBrowser>();
}
