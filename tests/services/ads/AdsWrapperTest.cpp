/*
 * Runs the wrapper's start-up flow, from the consent update through a possible dialog to the
 * initialised service, and checks where each path ends. The flow advances in steps of
 * serviceSeconds, so the tests let enough frames pass and then look at the wrapper, the service,
 * the preference store and the log.
 */
#include "AdsFixture.h"

#include "support/LogRecorder.h"

namespace {

// A bit mask with one bit for each of the two formats the fixture places, 5 in all; AdsTypes must
// return exactly this.
constexpr int BOTH_FORMATS = 1 | 4;

/// How the consent question goes, and what must follow.
struct ConsentCase {
    const char* name;
    bool consentRequired;
    bool formFails;
    /// The dialog shows and the player answers it.
    bool dialog;
    /// The answer kept in the preference store afterwards (0: none).
    int stored;
};

class ConsentFlow : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlow, EveryWayThroughTheQuestionEndsInTheServiceInitialisedWithBothFormats) {
    const ConsentCase& c = GetParam();
    settings.consentRequired = c.consentRequired;
    settings.consentFormFails = c.formFails;
    // Replaces the fixture's ready-made answer, so that a required question really opens the
    // dialog.
    settings.consentAnswer = ConsentAnswer::Ask;
    // Recording starts before Start, because the counts below cover the whole flow; a count of 1
    // also rules out a second initialisation.
    wb::test::LogRecorder log;
    Start();
    Seconds(3 * settings.serviceSeconds + 0.1f);

    ConsentDialogView* dialog = engine.FindComponent<ConsentDialogView>();
    ASSERT_EQ(dialog != nullptr, c.dialog);
    if (dialog) {
        EXPECT_FALSE(wrapper->IsConsentSettled()) << "the service waits for the answer";
        EXPECT_FALSE(Service().CanShow(BOTH_FORMATS, "interstitial"));
        dialog->OnPressedPersonalized();
        Seconds(settings.serviceSeconds + 0.1f);
        EXPECT_EQ(engine.FindComponent<ConsentDialogView>(), nullptr) << "the dialog closes";
        EXPECT_FALSE(Service().GetConsentManager().ShouldShowConsentDialog()) << "asked once";
    }
    EXPECT_TRUE(wrapper->IsConsentSettled());
    EXPECT_EQ(wrapper->AdsTypes(), BOTH_FORMATS);
    EXPECT_TRUE(Service().CanShow(BOTH_FORMATS, "interstitial"));
    // The default of 0 stands for no stored answer, so paths without a dialog must leave the key
    // unset or zero.
    EXPECT_EQ(prefs.GetInt(HouseConsent::CONSENT_KEY, 0), c.stored);
    EXPECT_EQ(log.Count(wb::log::Level::Info, "AppodealAdsWrapper: onConsentInfoUpdated"), 1);
    EXPECT_EQ(log.Count(wb::log::Level::Info, "AppodealAdsWrapper: onInitializationFinished: no errors"), 1);
}

// In the second case consent is required but the form fails, so no dialog appears, nothing is
// stored and the service still initialises. In the third, the personalized button leaves 3 in the
// store.
INSTANTIATE_TEST_SUITE_P(AppodealAdsWrapper, ConsentFlow,
                         ::testing::Values(ConsentCase{"NotNeeded", false, false, false, 0},
                                           ConsentCase{"FormFailsToLoad", true, true, false, 0},
                                           ConsentCase{"AnsweredInTheDialog", true, false, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, AFailedConsentUpdateLeavesTheServiceUninitialisedAndSaysWhy) {
    settings.consentInfoFails = true;
    wb::test::LogRecorder log;
    Start();
    Seconds(settings.serviceSeconds + 0.5f);
    EXPECT_TRUE(wrapper->IsConsentSettled()) << "nobody waits for a question that cannot be asked";
    EXPECT_FALSE(Service().CanShow(BOTH_FORMATS, "interstitial"));
    EXPECT_EQ(log.Count(wb::log::Level::Info, "AppodealAdsWrapper: onFailedToUpdateConsentInfo: the consent "
                                              "information could not be fetched (code 2)"),
              1);
    // Subscribed after the flow has settled, so the single end recorded belongs to the Show below.
    Reports reports(*interstitial);
    EXPECT_FALSE(interstitial->Show());
    Frames(1);
    EXPECT_EQ(reports.ends, std::vector<bool>{false}) << "a show that cannot happen still ends";
}

TEST_F(AdsFixture, AnotherRunOfTheFlowWithAnUnknownKeyIsReported) {
    Start();
    Seconds(3 * settings.serviceSeconds);
    // Created after the first run, so only messages of the second run are counted.
    wb::test::LogRecorder log;
    wrapper->Init("not-our-key");
    Seconds(3 * settings.serviceSeconds);
    EXPECT_EQ(log.Count(wb::log::Level::Info,
                        "AppodealAdsWrapper: onInitializationFinished: unknown application key"),
              1);
    EXPECT_EQ(wrapper->GetModule("interstitial"), interstitial);
    EXPECT_EQ(wrapper->GetModule("Interstitial"), nullptr) << "ids are matched exactly";
}

} // namespace
