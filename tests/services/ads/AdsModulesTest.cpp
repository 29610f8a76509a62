/*
 * Drives the interstitial and rewarded-video modules through the house service in simulated time
 * and checks what Show returns and which ends the modules report. The service gets its settings in
 * Start, so a test changes them before that, while fields on a module can be set afterwards. Time
 * moves in engine frames of 0.02 s, and the ends reach listeners through such a frame, which is
 * why the tests run one between closing an ad and checking the report.
 */
#include "AdsFixture.h"

#include "platform/core/Clock.h"

#include <atomic>
#include <thread>

namespace {

class AdModules : public AdsFixture {
protected:
    /// The wrapper started and an interstitial loaded.
    void StartAndLoad() {
        Start();
        // With the fixture's 0.1 s settings this waits 2 * 0.1 + 0.1 + 0.1 = 0.4 s, or 20 frames;
        // the last 0.1 s is slack. A failed ASSERT leaves just this helper, so the calling test
        // carries on.
        Seconds(2 * settings.serviceSeconds + settings.interstitial.loadSeconds + 0.1f);
        ASSERT_TRUE(Service().IsLoaded(AdsTypeMask(AppodealAdsType::INTERSTITIAL)));
    }
    /// Runs frames until the game clock reads `time`.
    void Until(float time) {
        // Frames are whole, so the clock can pass `time` by up to 0.02 s; callers choose times
        // with room for that.
        while (engine.Clock().time < time)
            Frames(1);
    }
};

TEST_F(AdModules, TheIntervalHoldsBackASecondShowUntilItIsOver) {
    StartAndLoad();
    interstitial->MinimumShowAdInterval = 60.0f;
    Reports reports(*interstitial);

    const float first = engine.Clock().time;
    EXPECT_TRUE(interstitial->Show()) << "the first show needs no interval";
    CloseAd();
    Frames(1);
    ASSERT_EQ(reports.ends, std::vector<bool>{true});

    Until(first + 30.0f);
    EXPECT_FALSE(interstitial->Show()) << "30 s after the first show";
    EXPECT_EQ(reports.ends.size(), 1u) << "the end is never reported inside Show";
    EXPECT_EQ(View(), nullptr);
    Frames(1);
    ASSERT_EQ(reports.ends, (std::vector<bool>{true, false})) << "reported at the dispatcher's next frame";

    // The ad closed about 1.04 s after `first`, so at 61 s the close is some 59.96 s back, still
    // under the interval of 60. The show passes because the interval runs from the previous show,
    // not from its close.
    Until(first + 61.0f);
    EXPECT_TRUE(interstitial->Show()) << "61 s after the first show";
    EXPECT_NE(View(), nullptr);
    // The show held back by the interval adds to the refused tally; the two accepted ones do not.
    EXPECT_EQ(interstitial->Counts().refused, 1);
}

TEST_F(AdModules, TheCloseButtonCountsDownInWholeSecondsAndShowsOnTime) {
    settings.interstitial.closeAfterSeconds = 3.0f;
    StartAndLoad();
    ASSERT_TRUE(interstitial->Show());
    HouseAdView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->countdownText && view->closeButton);
    const float shown = engine.Clock().time;
    EXPECT_EQ(view->countdownText->text, "Close in 3");
    EXPECT_FALSE(view->closeButton->ActiveSelf());
    // The label is the remaining time rounded up: about 1.99 s left reads 2, and 0.03 s left still
    // reads 1.
    Until(shown + 1.01f);
    EXPECT_EQ(view->countdownText->text, "Close in 2");
    Until(shown + 2.97f);
    EXPECT_EQ(view->countdownText->text, "Close in 1");
    EXPECT_FALSE(view->CanClose());
    Until(shown + 3.01f);
    EXPECT_TRUE(view->CanClose());
    EXPECT_TRUE(view->closeButton->ActiveSelf());
    EXPECT_EQ(view->countdownText->text, "");
}

TEST_F(AdModules, ARewardedVideoWatchedToTheEndReportsItsEndTwice) {
    Start();
    Seconds(2 * settings.serviceSeconds + settings.rewardedVideo.loadSeconds + 0.1f);
    Reports all(*rewarded);
    int once = 0;
    // Declared ahead of the lambda, which captures it by reference, because Add returns the id
    // only once the lambda exists. Removing the listener during a report must leave `all`
    // subscribed for the second end.
    IAdsModule::ShowFinishedEvent::Id self = 0;
    self = rewarded->OnAdsShowFinished().Add([&](IAdsModule& m, bool) {
        ++once;
        m.OnAdsShowFinished().Remove(self);
    });

    ASSERT_TRUE(rewarded->Show());
    // CloseAd waits out the interstitial's countdown, so the rewarded video's own setting is
    // waited out by hand.
    Seconds(settings.rewardedVideo.closeAfterSeconds + 2 * FRAME);
    ASSERT_TRUE(View()->CanClose());
    View()->OnPressedClose();
    Frames(1);
    EXPECT_EQ(all.ends, (std::vector<bool>{true, true})) << "finished, then closed";
    EXPECT_EQ(once, 1) << "a listener that removes itself at the first report";
}

TEST_F(AdModules, TheServiceReportsFromItsWorkerAndTheModulesRaiseOnTheMainThread) {
    // The service turns down the first show although an ad is loaded; the second one goes through.
    settings.interstitial.refusedShows = 1;
    StartAndLoad();
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> workerReports{0};
    std::atomic<int> mainThreadReports{0};

    // A listener of the service's own, beside the module, sees the thread the service reports on.
    struct Probe final : IInterstitialAdListener {
        // A local struct cannot use the test's local variables, so the counter and the main
        // thread's id come in through the constructor.
        Probe(IInterstitialAdListener& next, std::atomic<int>& count, std::thread::id main)
            : next(next), count(count), main(main) {}
        // The comma operator runs Note first and then passes the call on, so the module behaves as
        // if it were listening directly.
        void onInterstitialLoaded(bool p) override { Note(), next.onInterstitialLoaded(p); }
        void onInterstitialFailedToLoad() override { Note(), next.onInterstitialFailedToLoad(); }
        void onInterstitialShowFailed() override { Note(), next.onInterstitialShowFailed(); }
        void onInterstitialShown() override { Note(), next.onInterstitialShown(); }
        void onInterstitialClosed() override { Note(), next.onInterstitialClosed(); }
        void onInterstitialClicked() override { Note(), next.onInterstitialClicked(); }
        void onInterstitialExpired() override { Note(), next.onInterstitialExpired(); }
        void Note() {
            if (std::this_thread::get_id() != main)
                ++count;
        }
        IInterstitialAdListener& next;
        std::atomic<int>& count;
        std::thread::id main;
    } probe(*interstitial, workerReports, main);
    // Swapped in after the load, so the loaded report from StartAndLoad is not part of the count.
    Service().SetInterstitialCallbacks(&probe);

    interstitial->OnAdsShowFinished().Add([&](IAdsModule&, bool) {
        if (std::this_thread::get_id() == main)
            ++mainThreadReports;
    });
    interstitial->OnAdsClicked().Add([&](IAdsModule&) {
        if (std::this_thread::get_id() == main)
            ++mainThreadReports;
    });

    EXPECT_TRUE(interstitial->Show()) << "asked; the service refuses this one";
    Frames(1);
    EXPECT_TRUE(interstitial->Show());
    Frames(1);
    View()->OnPressedAd();
    CloseAd();
    Frames(1);
    // The probe lives in this test's stack frame, so the module must be the service's listener
    // again before the test returns.
    Service().SetInterstitialCallbacks(interstitial);

    EXPECT_EQ(workerReports.load(), 4) << "show failed, shown, clicked, closed";
    EXPECT_EQ(mainThreadReports.load(), 3) << "refused end, click, shown end";
    const AppodealAdsModuleBase::Tally tally = interstitial->Counts();
    EXPECT_EQ(tally.shown, 1);
    EXPECT_EQ(tally.refused, 1);
    EXPECT_EQ(tally.clicked, 1);
}

// No Show is called here: the failed load and the later expiry each make the module report an end
// of false.
TEST_F(AdModules, LoadFailuresAndExpiriesEndAShowThatWaits) {
    settings.interstitial.loadFailures = 1;
    settings.interstitial.expirySeconds = 0.5f;
    Start();
    Reports reports(*interstitial);
    Seconds(2 * settings.serviceSeconds + settings.interstitial.loadSeconds + 0.05f);
    EXPECT_EQ(reports.ends, std::vector<bool>{false}) << "the first load failed";
    Seconds(settings.interstitial.loadSeconds + 0.05f);
    EXPECT_TRUE(Service().IsLoaded(AdsTypeMask(AppodealAdsType::INTERSTITIAL))) << "loaded again by itself";
    Seconds(settings.interstitial.expirySeconds + 0.05f);
    EXPECT_EQ(reports.ends, (std::vector<bool>{false, false})) << "then it expired";
}

TEST_F(AdModules, AModuleDestroyedDuringItsShowHearsNothingMoreAndNothingDangles) {
    StartAndLoad();
    ASSERT_TRUE(interstitial->Show());
    int heard = 0;
    interstitial->OnAdsShowFinished().Add([&](IAdsModule&, bool) { ++heard; });
    View()->OnPressedAd(); // a click report is on its way
    // No frame has run since the press, so the click is still undelivered when the module goes.
    // The `interstitial` pointer must not be used after this.
    engine.Destroy(interstitial->Owner());
    CloseAd(); // and the end comes after the module is gone
    Frames(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(wrapper->GetModule("interstitial"), nullptr) << "the wrapper's entry reads as gone";
}

} // namespace
