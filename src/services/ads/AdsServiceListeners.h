#pragma once
#include <string>
#include <vector>

/// The player's answer to the consent question, as the ad service's consent manager keeps it.
enum class ConsentStatus : int {
    UNKNOWN = 0,
    NON_PERSONALIZED = 1,
    PARTLY_PERSONALIZED = 2,
    PERSONALIZED = 3
};
/// Whether the law where the player is asks for consent.
enum class ConsentZone : int { UNKNOWN = 0, NONE = 1, GDPR = 2, CCPA = 3 };

/// The consent as the consent manager returns it.
struct Consent {
    ConsentStatus status = ConsentStatus::UNKNOWN;
    ConsentZone zone = ConsentZone::UNKNOWN;
    friend bool operator==(const Consent&, const Consent&) = default;
};

/// Why the consent manager or its form failed.
struct ConsentManagerError {
    std::string reason;
    int code = 0;
};

/// Answer to a consent-information update. Called on the main thread.
class IConsentInfoUpdateListener {
public:
    virtual ~IConsentInfoUpdateListener() = default;
    virtual void onConsentInfoUpdated(const Consent& consent) = 0;
    virtual void onFailedToUpdateConsentInfo(const ConsentManagerError& error) = 0;
};

/// The consent dialog's life. Called on the main thread.
class IConsentFormListener {
public:
    virtual ~IConsentFormListener() = default;
    virtual void onConsentFormLoaded() = 0;
    virtual void onConsentFormError(const ConsentManagerError& error) = 0;
    virtual void onConsentFormOpened() = 0;
    virtual void onConsentFormClosed(const Consent& consent) = 0;
};

/// The end of the service's initialisation. Called on the main thread.
class IAppodealInitializationListener {
public:
    virtual ~IAppodealInitializationListener() = default;
    /// Empty when all went well.
    virtual void onInitializationFinished(const std::vector<std::string>& errors) = 0;
};

/// Interstitial reports. Called on the service's worker thread, never on the main thread.
class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void onInterstitialLoaded(bool isPrecache) = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShowFailed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() = 0;
};

/// Rewarded-video reports. Called on the service's worker thread, never on the main thread.
class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    /// Watched to the end; comes before onRewardedVideoClosed.
    virtual void onRewardedVideoFinished(double amount, const std::string& currency) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};
