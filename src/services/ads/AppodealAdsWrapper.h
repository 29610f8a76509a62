#pragma once
#include "base/IAdsConsent.h"
#include "base/IAdsWrapper.h"
#include "base/MonoSingleton.h"
#include "services/ads/IAdsService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A reference to a scene component that is an ad module.
struct IAdsModuleContainer {
    wb::Handle<wb::Component> module;
    /// The module, or none when the component is gone or is no module.
    [[nodiscard]] IAdsModule* Result() const { return dynamic_cast<IAdsModule*>(module.Get()); }
};

/// The advertising wrapper of the program run: asks for consent first, then initialises the ad service
/// with the formats of its modules, and hands out the modules by id. The consent, form and
/// initialisation reports reach it on the main thread.
class AppodealAdsWrapper final : public MonoSingleton<AppodealAdsWrapper>,
                                 public IAdsWrapper<std::string>,
                                 public IAdsConsent,
                                 public IConsentInfoUpdateListener,
                                 public IConsentFormListener,
                                 public IAppodealInitializationListener {
public:
    /// Init(appKeyAndroid); the key comes from the ad settings when the scene leaves it empty.
    void Init() override;
    void Init(const std::string& key) override;
    [[nodiscard]] IAdsModule* GetModule(const std::string& id) override;
    /// The OR of the modules' ad types that the service was last initialised with.
    [[nodiscard]] int AdsTypes() const { return adsTypes; }

    [[nodiscard]] bool IsConsentSettled() const override { return consentSettled; }
    wb::Event<>& OnConsentSettled() override { return onConsentSettled; }

    void onConsentInfoUpdated(const Consent& given) override;
    void onFailedToUpdateConsentInfo(const ConsentManagerError& error) override;
    void onConsentFormLoaded() override;
    void onConsentFormError(const ConsentManagerError& error) override;
    void onConsentFormOpened() override;
    void onConsentFormClosed(const Consent& given) override;
    void onInitializationFinished(const std::vector<std::string>& errors) override;

    std::string appKeyAndroid;
    /// Not read on this platform.
    std::string appKeyIOS;
    std::vector<IAdsModuleContainer> modules;
    /// The service logs every step when on.
    bool enableDegugLogs = false;

protected:
    void OnDestroyed() override;

private:
    void InitPart2();
    void SettleConsent();
    [[nodiscard]] IAdsService& Service() const;

    std::string appKey;
    int adsTypes = 0;
    std::optional<Consent> consent;
    std::unique_ptr<IConsentForm> consentForm;
    IConsentManager* consentManager = nullptr;
    bool consentSettled = false;
    wb::Event<> onConsentSettled;
};
