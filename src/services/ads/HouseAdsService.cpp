/*
 * Plays the part of an ad network on the game clock: it initialises, loads, expires, shows and
 * reports two formats. A hook in the Timers phase calls Tick, which runs due timeline actions and
 * then advances each format; Show puts a loaded ad on screen, and its view calls back on click,
 * reward and close. Format state is worked on by the main thread, while the worker gets a copy of
 * each report and touches only the listeners, under `listenerMutex`. No format loads or shows
 * until Initialize has succeeded and enabled it.
 */
#include "services/ads/HouseAdsService.h"

#include "base/AppodealAdsType.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "services/ads/HouseAdView.h"

#include <fmt/format.h>

#include <limits>

namespace {

constexpr int INTERSTITIAL_MASK = AdsTypeMask(AppodealAdsType::INTERSTITIAL);
constexpr int REWARDED_VIDEO_MASK = AdsTypeMask(AppodealAdsType::REWARDED_VIDEO);

} // namespace

// One number from the engine's generator seeds the service's own, so later fill draws do not
// advance the engine's sequence.
HouseAdsService::HouseAdsService(wb::Engine& e)
    : engine(e), random(static_cast<std::uint64_t>(e.Rng().Range(0, std::numeric_limits<int>::max()))) {
    // The dispatcher is made first, so that it outlives this service and its worker.
    engine.Module<wb::MainThreadDispatcher>();
    hook = engine.AddHook(wb::Phase::Timers, HOOK_ORDER, [this] { Tick(); });
    // Passes the service's own settings: the point is to hand them to the formats and fill their
    // counters.
    Configure(settings);
}

// The hook goes first, so no further Tick can post. The flush then waits for the queued reports,
// which still use this object's listeners and mutex.
HouseAdsService::~HouseAdsService() {
    engine.RemoveHook(hook);
    worker.Flush();
}

// Starts the planned failures and refusals afresh. A load under way keeps its finish time and a
// loaded ad its expiry time, both worked out from the earlier settings.
void HouseAdsService::Configure(const AdsSettings& given) {
    settings = given;
    State(HouseAdFormat::Interstitial).settings = settings.interstitial;
    State(HouseAdFormat::RewardedVideo).settings = settings.rewardedVideo;
    for (FormatState& f : formats) {
        f.failuresLeft = f.settings.loadFailures;
        f.refusalsLeft = f.settings.refusedShows;
    }
}

// Counts in game time: 0.3 s asked for at 12.0 is due at 12.3, and Tick runs it.
void HouseAdsService::After(float seconds, const void* owner, std::function<void()> action) {
    timeline.At(engine.Clock().time + seconds, owner, std::move(action));
}

void HouseAdsService::Trace(const std::string& text) const {
    if (logLevel > 0)
        wb::log::Info("House ads: " + text);
}

void HouseAdsService::UpdateConsent(const Consent& given) {
    givenConsent = given;
    Trace(given.status == ConsentStatus::PERSONALIZED ? "consent: personalised ads"
                                                      : "consent: non-personalised ads");
}

void HouseAdsService::Initialize(const std::string& appKey, int adTypes,
                                 IAppodealInitializationListener& listener) {
    Trace(fmt::format("initialising for ad types {0}", adTypes));
    // The key and types are copied, but the listener is held by reference: it must live until this
    // has run, or be forgotten first, as the wrapper does in OnDestroyed. The key is checked only
    // when the action runs, against the settings of that moment.
    After(settings.serviceSeconds, &listener, [this, &listener, appKey, adTypes] {
        std::vector<std::string> errors;
        if (appKey.empty())
            errors.emplace_back("no application key");
        else if (appKey != settings.appKeyAndroid && appKey != settings.appKeyIOS)
            errors.emplace_back("unknown application key");
        if ((adTypes & (INTERSTITIAL_MASK | REWARDED_VIDEO_MASK)) == 0)
            errors.emplace_back("no ad type the service serves");
        if (errors.empty()) {
            initialized = true;
            // Only ever adds: a later initialisation with fewer types leaves the earlier formats
            // enabled, and one with errors changes nothing.
            State(HouseAdFormat::Interstitial).enabled |= (adTypes & INTERSTITIAL_MASK) != 0;
            State(HouseAdFormat::RewardedVideo).enabled |= (adTypes & REWARDED_VIDEO_MASK) != 0;
        }
        // Called straight from Tick on the main thread, unlike the ad reports, which go through
        // the worker.
        listener.onInitializationFinished(errors);
    });
}

// Deliver holds the same lock during a listener call, so this waits for a report in progress. Once
// it returns after setting null, the former listener gets no more calls and may be destroyed.
void HouseAdsService::SetInterstitialCallbacks(IInterstitialAdListener* listener) {
    std::lock_guard lock(listenerMutex);
    interstitialListener = listener;
}

void HouseAdsService::SetRewardedVideoCallbacks(IRewardedVideoAdListener* listener) {
    std::lock_guard lock(listenerMutex);
    rewardedVideoListener = listener;
}

// Only sets the flag of the formats in the mask. The load itself starts in a later Advance, and
// switching off does not cancel one under way.
void HouseAdsService::SetAutoCache(int adTypes, bool autoCache) {
    if (adTypes & INTERSTITIAL_MASK)
        State(HouseAdFormat::Interstitial).autoCache = autoCache;
    if (adTypes & REWARDED_VIDEO_MASK)
        State(HouseAdFormat::RewardedVideo).autoCache = autoCache;
}

bool HouseAdsService::CanShow(int adTypes, const std::string& /*placement*/) const {
    // Every placement may show; the formats must have been asked for at initialisation.
    if (!initialized)
        return false;
    const bool interstitial = (adTypes & INTERSTITIAL_MASK) != 0;
    const bool rewarded = (adTypes & REWARDED_VIDEO_MASK) != 0;
    // With both formats in the mask, one enabled format is enough. The first entry of `formats` is
    // the interstitial, the second the rewarded video.
    return (interstitial && formats[0].enabled) || (rewarded && formats[1].enabled);
}

bool HouseAdsService::IsLoaded(int adTypes) const {
    return ((adTypes & INTERSTITIAL_MASK) && formats[0].loaded) ||
           ((adTypes & REWARDED_VIDEO_MASK) && formats[1].loaded);
}

// A refused show of a known style returns false and also posts ShowFailed, so the caller's module
// hears of the end. An unknown style belongs to no format and gets no report.
bool HouseAdsService::Show(int showStyle) {
    HouseAdFormat format;
    if (showStyle == SHOW_STYLE_INTERSTITIAL)
        format = HouseAdFormat::Interstitial;
    else if (showStyle == SHOW_STYLE_REWARDED_VIDEO)
        format = HouseAdFormat::RewardedVideo;
    else
        return false;
    FormatState& state = State(format);
    if (!initialized || !state.loaded || state.showing || state.refusalsLeft > 0) {
        // A planned refusal is used up only by a show that could otherwise have gone ahead. With
        // `refusedShows` at 2, two shows of a loaded ad are refused, the ad stays loaded, and the
        // third goes through.
        if (state.loaded && !state.showing && state.refusalsLeft > 0)
            --state.refusalsLeft;
        Trace(fmt::format("{0}: show refused", Name(format)));
        Post(format, Report::ShowFailed);
        return false;
    }
    // The view is opened before the state changes, so a failure here leaves the ad loaded for
    // another try.
    if (!OpenView(format, state)) {
        Post(format, Report::ShowFailed);
        return false;
    }
    // The ad is used up at the start of its show; `showing` then keeps Advance from loading the
    // next one until the close.
    state.loaded = false;
    state.showing = true;
    state.rewardEarned = false;
    Trace(fmt::format("{0}: shown", Name(format)));
    Post(format, Report::Shown);
    return true;
}

bool HouseAdsService::OpenView(HouseAdFormat format, FormatState& state) {
    auto& resources = engine.Module<wb::Resources>();
    const wb::Template* source =
        resources.Load(format == HouseAdFormat::Interstitial ? INTERSTITIAL_VIEW : REWARDED_VIDEO_VIEW);
    wb::GameObject* shown = source ? resources.Instantiate(*source) : nullptr;
    auto* view = shown ? shown->GetComponent<HouseAdView>() : nullptr;
    // Reached when the template did not load, nothing was instantiated or the object has no view;
    // an object already made is destroyed, not left in the scene.
    if (!view) {
        wb::log::Error("House ads: the {0} template has no ad view", Name(format));
        if (shown)
            engine.Destroy(*shown);
        return false;
    }
    // An ad stays over whatever scene loads under it until the player closes it.
    engine.SurviveSceneLoad(*shown);
    state.view = shown;
    view->Open(format, state.settings.closeAfterSeconds);
    return true;
}

void HouseAdsService::OnViewClicked(HouseAdFormat format) {
    Trace(fmt::format("{0}: clicked", Name(format)));
    Post(format, Report::Clicked);
}

void HouseAdsService::OnViewRewardEarned() {
    FormatState& state = State(HouseAdFormat::RewardedVideo);
    // Counts once per show, and only while one is on. The flag then stays set until the next Show,
    // so the Closed report can carry it.
    if (!state.showing || state.rewardEarned)
        return;
    state.rewardEarned = true;
    Trace("rewarded video: finished");
    Post(HouseAdFormat::RewardedVideo, Report::Finished);
}

void HouseAdsService::OnViewClosed(HouseAdFormat format) {
    FormatState& state = State(format);
    // A second close of the same show ends here, so each show posts at most one Closed.
    if (!state.showing)
        return;
    state.showing = false;
    state.view.Reset();
    Trace(fmt::format("{0}: closed", Name(format)));
    Post(format, Report::Closed);
}

void HouseAdsService::Tick() {
    const float now = engine.Clock().time;
    // Runs before the formats advance, so an initialisation due in this frame lets their first
    // load start in the same Tick.
    timeline.RunDue(now);
    Advance(HouseAdFormat::Interstitial, State(HouseAdFormat::Interstitial), now);
    Advance(HouseAdFormat::RewardedVideo, State(HouseAdFormat::RewardedVideo), now);
    // What was reported this frame reaches the modules before the dispatcher runs.
    worker.Flush();
}

// One call can finish a load, expire the ad and start the next load, in that order. With
// `loadSeconds` 1.5 and `expirySeconds` 30, a load started at 10.0 is done at 11.5; if Tick falls
// exactly then, the ad expires at 41.5 and the next load starts in that same call. A failed load
// is likewise followed at once by a new one.
void HouseAdsService::Advance(HouseAdFormat format, FormatState& state, float now) {
    if (!initialized || !state.enabled)
        return;
    if (state.loading && now >= state.loadDoneAt)
        FinishLoad(format, state, now);
    // An expiry of 0 turns this off. An ad on screen cannot expire, as Show has already cleared
    // `loaded`.
    if (state.loaded && state.settings.expirySeconds > 0.0f && now >= state.expiresAt) {
        state.loaded = false;
        Trace(fmt::format("{0}: expired", Name(format)));
        Post(format, Report::Expired);
    }
    // A new load starts after a failure or an expiry, and after a show has closed, never during one.
    if (state.autoCache && !state.loading && !state.loaded && !state.showing) {
        state.loading = true;
        state.loadDoneAt = now + state.settings.loadSeconds;
        Trace(fmt::format("{0}: loading", Name(format)));
    }
}

void HouseAdsService::FinishLoad(HouseAdFormat format, FormatState& state, float now) {
    state.loading = false;
    // Planned failures come first and make no random draw: with `loadFailures` at 2, the first two
    // loads fail whatever the fill rate.
    const bool planned = state.failuresLeft > 0;
    if (planned)
        --state.failuresLeft;
    // At a fill rate of 0.25 a draw of 0.6 fails and one of 0.1 brings an ad. A rate of 1 skips
    // the draw, so such loads cannot fail by chance.
    const bool unfilled =
        !planned && state.settings.fillRate < 1.0f && random.Value() > state.settings.fillRate;
    if (planned || unfilled) {
        Trace(fmt::format("{0}: failed to load", Name(format)));
        Post(format, Report::FailedToLoad);
        return;
    }
    state.loaded = true;
    state.expiresAt = now + state.settings.expirySeconds;
    Trace(fmt::format("{0}: loaded", Name(format)));
    Post(format, Report::Loaded);
}

// The copy keeps a queued report as it was, even if the next show resets `rewardEarned`. The
// worker runs jobs in the order posted, so Finished arrives before Closed.
void HouseAdsService::Post(HouseAdFormat format, Report report) {
    // What the report carries is copied here, on the main thread.
    Delivery d{format, report, State(format).rewardEarned, settings.rewardAmount, settings.rewardCurrency};
    worker.Post([this, d = std::move(d)] { Deliver(d); });
}

void HouseAdsService::Deliver(const Delivery& d) {
    // On the worker thread: only the listeners are touched here.
    std::lock_guard lock(listenerMutex);
    const Report report = d.report;
    if (d.format == HouseAdFormat::Interstitial) {
        IInterstitialAdListener* l = interstitialListener;
        // A report without a listener is dropped, not kept for a later one.
        if (!l)
            return;
        switch (report) {
        case Report::Loaded:
            l->onInterstitialLoaded(false);
            break;
        case Report::FailedToLoad:
            l->onInterstitialFailedToLoad();
            break;
        case Report::ShowFailed:
            l->onInterstitialShowFailed();
            break;
        case Report::Shown:
            l->onInterstitialShown();
            break;
        // Only rewarded videos post this report.
        case Report::Finished:
            break;
        case Report::Closed:
            l->onInterstitialClosed();
            break;
        case Report::Expired:
            l->onInterstitialExpired();
            break;
        case Report::Clicked:
            l->onInterstitialClicked();
            break;
        }
        return;
    }
    IRewardedVideoAdListener* l = rewardedVideoListener;
    if (!l)
        return;
    switch (report) {
    case Report::Loaded:
        l->onRewardedVideoLoaded(false);
        break;
    case Report::FailedToLoad:
        l->onRewardedVideoFailedToLoad();
        break;
    case Report::ShowFailed:
        l->onRewardedVideoShowFailed();
        break;
    case Report::Shown:
        l->onRewardedVideoShown();
        break;
    case Report::Finished:
        l->onRewardedVideoFinished(d.rewardAmount, d.rewardCurrency);
        break;
    case Report::Closed:
        // True after a video watched to its end, which has already sent Finished; false when the
        // view went away earlier.
        l->onRewardedVideoClosed(d.rewardEarned);
        break;
    case Report::Expired:
        l->onRewardedVideoExpired();
        break;
    case Report::Clicked:
        l->onRewardedVideoClicked();
        break;
    }
}

const char* HouseAdsService::Name(HouseAdFormat format) {
    return format == HouseAdFormat::Interstitial ? "interstitial" : "rewarded video";
}

std::string HouseAdsService::Diagnostics() const {
    // The order of the tests matters: `enabled` stays true while a format loads, holds or shows an
    // ad, so it is asked last and "idle" means none of these.
    auto stateOf = [](const FormatState& f) {
        return f.showing   ? "showing"
               : f.loaded  ? "loaded"
               : f.loading ? "loading"
               : f.enabled ? "idle"
                           : "off";
    };
    return fmt::format("house ads: initialised {0}, interstitial {1}, rewarded video {2}, consent {3}, "
                       "location tracking {4}, videos muted with calls {5}",
                       initialized, stateOf(formats[0]), stateOf(formats[1]),
                       givenConsent.status == ConsentStatus::PERSONALIZED ? "personalised"
                                                                          : "non-personalised",
                       locationTracking, muteVideos);
}
