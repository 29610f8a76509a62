#pragma once
#include "services/ads/AdsServiceListeners.h"

#include <memory>
#include <string>

namespace wb {
class Preferences;
}

/// The consent dialog of the ad service.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    /// Prepares the dialog; the listener hears onConsentFormLoaded or onConsentFormError.
    virtual void Load() = 0;
    /// Shows the loaded dialog; the listener hears onConsentFormOpened, then onConsentFormClosed with
    /// the player's answer.
    virtual void Show() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;
};

/// Asks and keeps the player's consent to advertising.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    /// Where the answer is kept; none keeps it in memory for this run.
    virtual void SetStorage(wb::Preferences* storage) = 0;
    /// Learns whether consent must be asked for `appKey`; the listener hears the outcome.
    virtual void RequestConsentInfoUpdate(const std::string& appKey,
                                          IConsentInfoUpdateListener& listener) = 0;
    /// The player must be asked: the law asks for consent and there is no answer yet.
    [[nodiscard]] virtual bool ShouldShowConsentDialog() const = 0;
    [[nodiscard]] virtual Consent GetConsent() const = 0;
    /// A consent dialog that reports to `listener`, which must outlive it.
    [[nodiscard]] virtual std::unique_ptr<IConsentForm> CreateConsentForm(IConsentFormListener& listener) = 0;
};

/// The ad-mediation service as the wrapper and its modules see it. Main thread only, except that the
/// ad listeners are called from the service's worker thread.
class IAdsService {
public:
    /// Show styles, as the service numbers them.
    static constexpr int SHOW_STYLE_INTERSTITIAL = 1;
    static constexpr int SHOW_STYLE_REWARDED_VIDEO = 32;

    virtual ~IAdsService() = default;

    virtual IConsentManager& GetConsentManager() = 0;
    virtual void SetLocationTracking(bool enabled) = 0;
    virtual void MuteVideosIfCallsMuted(bool mute) = 0;
    /// 0: errors only; 1: every step of the service is logged.
    virtual void SetLogLevel(int level) = 0;
    virtual void UpdateConsent(const Consent& consent) = 0;
    /// Starts the formats of `adTypes` (a mask of AppodealAdsType) for `appKey`; the listener hears
    /// the end. `listener` must stay until then or call Forget.
    virtual void Initialize(const std::string& appKey, int adTypes,
                            IAppodealInitializationListener& listener) = 0;
    /// The one listener of each format; none stops the reports. Waits for a report in progress, so
    /// once it returns the old listener is never called again.
    virtual void SetInterstitialCallbacks(IInterstitialAdListener* listener) = 0;
    virtual void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) = 0;
    /// Loads the formats of `adTypes` by themselves, again after each show, failure or expiry.
    virtual void SetAutoCache(int adTypes, bool autoCache) = 0;
    /// The service is initialised for the formats and may show at `placement`.
    [[nodiscard]] virtual bool CanShow(int adTypes, const std::string& placement) const = 0;
    [[nodiscard]] virtual bool IsLoaded(int adTypes) const = 0;
    /// Shows a loaded ad of the style; its reports follow. False when nothing was started.
    virtual bool Show(int showStyle) = 0;
    /// Drops every pending main-thread report to `listener` (a consent, form or initialisation listener
    /// that goes away).
    virtual void Forget(const void* listener) = 0;
    /// One line of the service's state, for the log.
    [[nodiscard]] virtual std::string Diagnostics() const = 0;
};
