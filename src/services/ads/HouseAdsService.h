#pragma once
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AdsWorker.h"
#include "services/ads/HouseConsent.h"
#include "services/ads/IAdsService.h"
#include "services/ads/ServiceTimeline.h"

#include <array>
#include <functional>
#include <mutex>

/// The two formats the house service serves.
enum class HouseAdFormat : int { Interstitial = 0, RewardedVideo = 1 };

/// The game's own ad-mediation service: "house" interstitials and rewarded videos drawn full-screen over
/// the game, a consent manager, and reports from a worker thread like a real service. Loads, expiries
/// and the consent and initialisation steps run on the game clock, so a seeded run replays exactly; the
/// settings make each failure happen on demand.
///
/// Each frame, before the main-thread dispatcher runs, the service advances its clock and waits for its
/// worker to have delivered what it posted: what the service reports in a frame reaches the modules'
/// listeners at that frame's dispatcher update.
class HouseAdsService final : public wb::EngineModule, public IAdsService {
public:
    /// Runs just before the main-thread dispatcher.
    static constexpr int HOOK_ORDER = 35;
    /// Templates of the full-screen ads.
    static constexpr const char* INTERSTITIAL_VIEW = "Ads/HouseInterstitial";
    static constexpr const char* REWARDED_VIDEO_VIEW = "Ads/HouseRewardedVideo";

    explicit HouseAdsService(wb::Engine& engine);
    ~HouseAdsService() override;

    void Configure(const AdsSettings& settings);
    [[nodiscard]] const AdsSettings& Settings() const { return settings; }

    IConsentManager& GetConsentManager() override { return consent; }
    void SetLocationTracking(bool enabled) override { locationTracking = enabled; }
    void MuteVideosIfCallsMuted(bool mute) override { muteVideos = mute; }
    void SetLogLevel(int level) override { logLevel = level; }
    void UpdateConsent(const Consent& given) override;
    void Initialize(const std::string& appKey, int adTypes,
                    IAppodealInitializationListener& listener) override;
    void SetInterstitialCallbacks(IInterstitialAdListener* listener) override;
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override;
    void SetAutoCache(int adTypes, bool autoCache) override;
    [[nodiscard]] bool CanShow(int adTypes, const std::string& placement) const override;
    [[nodiscard]] bool IsLoaded(int adTypes) const override;
    bool Show(int showStyle) override;
    void Forget(const void* listener) override { timeline.Forget(listener); }
    [[nodiscard]] std::string Diagnostics() const override;

    /// From the full-screen ad: the player clicked the ad, the video reached its end, the ad went away.
    void OnViewClicked(HouseAdFormat format);
    void OnViewRewardEarned();
    void OnViewClosed(HouseAdFormat format);

    /// Main-thread steps of the consent manager and its dialog, after `seconds` of game time.
    void After(float seconds, const void* owner, std::function<void()> action);
    [[nodiscard]] wb::Engine& GetEngine() const { return engine; }
    /// Logs a step when the log level asks for it.
    void Trace(const std::string& text) const;

private:
    struct FormatState {
        AdFormatSettings settings;
        bool enabled = false; ///< asked for at initialisation
        bool autoCache = false;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool rewardEarned = false;
        float loadDoneAt = 0.0f;
        float expiresAt = 0.0f;
        int failuresLeft = 0;
        int refusalsLeft = 0;
        wb::Handle<wb::GameObject> view;
    };

    void Tick();
    void Advance(HouseAdFormat format, FormatState& state, float now);
    void FinishLoad(HouseAdFormat format, FormatState& state, float now);
    [[nodiscard]] FormatState& State(HouseAdFormat format) { return formats[static_cast<int>(format)]; }
    [[nodiscard]] static const char* Name(HouseAdFormat format);
    bool OpenView(HouseAdFormat format, FormatState& state);

    /// Reports to the format's listener from the worker thread.
    enum class Report { Loaded, FailedToLoad, ShowFailed, Shown, Finished, Closed, Expired, Clicked };
    struct Delivery {
        HouseAdFormat format;
        Report report;
        bool rewardEarned;
        double rewardAmount;
        std::string rewardCurrency;
    };
    void Post(HouseAdFormat format, Report report);
    void Deliver(const Delivery& delivery);

    wb::Engine& engine;
    AdsSettings settings;
    HouseConsent consent{*this};
    ServiceTimeline timeline;
    wb::Random random;
    std::array<FormatState, 2> formats;
    bool initialized = false;
    bool locationTracking = true;
    bool muteVideos = false;
    int logLevel = 0;
    Consent givenConsent;
    int hook = 0;

    /// Held while a listener runs, and to replace one: once a Set...Callbacks returns, the old listener
    /// is never called again.
    std::mutex listenerMutex;
    IInterstitialAdListener* interstitialListener = nullptr;
    IRewardedVideoAdListener* rewardedVideoListener = nullptr;
    /// Last member: its thread stops before anything it reaches goes away.
    AdsWorker worker;
};
