#pragma once
#include "flow/ContextRoot.h"

/// The game scene's composition root: every service interface is served by its component on the
/// scene object "Startup".
class GameContextRoot final : public ContextRoot {
public:
    static constexpr const char* SERVICES_OBJECT = "Startup";

    void SetupContainers() override;
};
