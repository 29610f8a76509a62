#pragma once
#include "base/IAdsModule.h"
#include "platform/scene/Engine.h"

#include <string>

/// The advertising wrapper: runs the consent flow, initialises the ad service with its modules'
/// formats, and hands out the modules by id.
template <class TId> class IAdsWrapper {
public:
    virtual ~IAdsWrapper() = default;

    /// Starts the whole flow (consent, then the service) with the application key `id`.
    virtual void Init(const TId& id) = 0;
    /// The first module whose id equals `id`, or none.
    [[nodiscard]] virtual IAdsModule* GetModule(const TId& id) = 0;
};

/// The wrapper of the program run (a single instance kept across scene loads), found by its interface;
/// none when no scene has placed one.
[[nodiscard]] inline IAdsWrapper<std::string>* FindAdsWrapper(const wb::Engine& engine) {
    return engine.FindComponent<IAdsWrapper<std::string>>(true);
}
