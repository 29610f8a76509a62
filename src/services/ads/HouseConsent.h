#pragma once
#include "services/ads/IAdsService.h"

class HouseAdsService;

/// The house service's consent manager: the player's answer lives in the preference store, and until it
/// is there the settings' answer counts (the consent dialog is shown only when they say "ask").
class HouseConsent final : public IConsentManager {
public:
    /// Preference key of the answer: a ConsentStatus value, absent while the player has not answered.
    static constexpr const char* CONSENT_KEY = "ads_consent";
    /// Template of the consent dialog.
    static constexpr const char* DIALOG_VIEW = "Ads/ConsentDialog";

    explicit HouseConsent(HouseAdsService& service) : service(service) {}

    void SetStorage(wb::Preferences* preferences) override { storage = preferences; }
    void RequestConsentInfoUpdate(const std::string& appKey, IConsentInfoUpdateListener& listener) override;
    [[nodiscard]] bool ShouldShowConsentDialog() const override;
    [[nodiscard]] Consent GetConsent() const override;
    [[nodiscard]] std::unique_ptr<IConsentForm> CreateConsentForm(IConsentFormListener& listener) override;

    /// Keeps the player's answer.
    void Store(ConsentStatus status);

private:
    [[nodiscard]] ConsentStatus Stored() const;

    HouseAdsService& service;
    wb::Preferences* storage = nullptr;
    /// The answer when there is no storage.
    ConsentStatus remembered = ConsentStatus::UNKNOWN;
};
