#pragma once
#include "platform/scene/Component.h"

#include <string>

/// Loads a scene at once while less than `ShowAfterTime` has passed since the time it remembers; once
/// that time has passed it only remembers the new time (it neither shows an ad nor loads the scene).
/// Scenes may bind it; no game code calls it.
class _AppodealAdsAutoShower final : public wb::Component {
public:
    static constexpr const char* TRY_OPERATION = "TryShowAndLoadScene";

    void TryShowAndLoadScene(const std::string& scene);

    /// Game seconds.
    float ShowAfterTime = 60.0f;
    std::string memberedScene;
    /// Game time remembered for the whole program run.
    static inline float memberedTime = 0.0f;
};
