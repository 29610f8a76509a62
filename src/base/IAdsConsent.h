#pragma once
#include "platform/core/Event.h"
#include "platform/scene/Engine.h"

/// The advertising consent question of the program run, for the scene that asks it before the game.
/// The ad wrapper asks it as the first step of its start; the player's answer is kept in the preference
/// store, so it is asked once per installation.
class IAdsConsent {
public:
    virtual ~IAdsConsent() = default;

    /// The question is settled for this run: answered now or before, not needed where the player is, or
    /// the dialog could not be shown.
    [[nodiscard]] virtual bool IsConsentSettled() const = 0;
    /// Raised on the main thread when the question becomes settled.
    virtual wb::Event<>& OnConsentSettled() = 0;
};

/// The consent question of the program run, found by its interface; none when no scene placed the ad
/// wrapper.
[[nodiscard]] inline IAdsConsent* FindAdsConsent(const wb::Engine& engine) {
    return engine.FindComponent<IAdsConsent>(true);
}
