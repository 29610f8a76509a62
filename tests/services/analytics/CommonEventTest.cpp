/*
 * Checks how CommonEvent turns one call into records for game analytics and for the platform
 * service, whose names and fields often differ. Tests on the fixture send events and compare the
 * complete contents of both sinks, so an extra record fails a test just as a missing one does. The
 * last test uses a back-end of its own, without the fixture.
 */
#include "AnalyticsFixture.h"

#include "services/analytics/GameAnalyticsEvent.h"
#include "support/LogRecorder.h"

using Records = std::vector<AnalyticsRecord>;

// The padding counts digits without the sign, so -5 becomes -0005, and numbers with more than four
// digits are not cut.
TEST(AnalyticsFormat, FourDigitsKeepTheSignInFront) {
    const std::pair<long long, const char*> cases[] = {{0, "0000"},      {3, "0003"},   {9999, "9999"},
                                                       {12345, "12345"}, {-5, "-0005"}, {-12345, "-12345"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FormatFourDigits(number), text) << number;
    }
    EXPECT_EQ(CommonEvent::LevelName(1), "Level0001");
}

TEST_F(AnalyticsFixture, ParamsInNameGoToBothBackEnds) {
    CommonEvent::SendEventParamsInName("WaveStart", 3);
    CommonEvent::SendEventParamsInName("WaveStart", 12345);
    // Each number is formatted separately and joined with a colon, so -2 and 7 give
    // Pair:-0002:0007.
    CommonEvent::SendEventParamsInName("Pair", -2, 7);
    EXPECT_EQ(game->records,
              (Records{Design("WaveStart:0003"), Design("WaveStart:12345"), Design("Pair:-0002:0007")}));
    EXPECT_EQ(platform->records,
              (Records{Custom("WaveStart:0003"), Custom("WaveStart:12345"), Custom("Pair:-0002:0007")}));
}

TEST_F(AnalyticsFixture, ProgressionNamesTheLevelAndLeavesOutAMissingScore) {
    CommonEvent::SendProgressEvent(EventProgressionStatus::Fail, 1, 17);
    // A score of -1 means there is none, and the field is left out instead of being sent as -1.
    CommonEvent::SendProgressEvent(EventProgressionStatus::Start, 2, -1);
    EXPECT_EQ(game->records, (Records{Progression("Level0001", {{"status", "Fail"}, {"score", 17}}),
                                      Progression("Level0002", {{"status", "Start"}})}));
    // The platform gets the status as part of the event name and the level as a field; game
    // analytics has it the other way round.
    EXPECT_EQ(platform->records, (Records{Custom("LevelFail", {{"level", "Level0001"}, {"score", 17}}),
                                          Custom("LevelStart", {{"level", "Level0002"}})}));
}

TEST_F(AnalyticsFixture, ProgressionWithARoundAndAdEventsReachGameAnalyticsOnly) {
    CommonEvent::SendProgressEvent(EventProgressionStatus::Complete, "Round2", 3, 40);
    CommonEvent::SendAdEvent(AdEventAction::Show, AdType::Interstitial, "appodeal", "interstitial");
    // Leaves no record in either sink: the expected list holds just the progression and the ad
    // event.
    CommonEvent::SendTimeEvent("Anything", 3.0f);
    EXPECT_EQ(game->records,
              (Records{Progression("Round2:Level0003", {{"status", "Complete"}, {"score", 40}}),
                       {"T",
                        "ad",
                        "interstitial",
                        std::nullopt,
                        {{"action", "Show"}, {"adType", "Interstitial"}, {"adSdkName", "appodeal"}}}}));
    EXPECT_TRUE(platform->records.empty());
}

TEST_F(AnalyticsFixture, PairsBecomeOneEventWithEveryParameter) {
    // Keys and values alternate, and numbers stay numbers: stage is stored as 2, not as text.
    CommonEvent::SendEvent("LevelUpSelect", {"stage", 2, "type", "SmallArms", "selected_index", 1});
    const AnalyticsFields fields{{"stage", 2}, {"type", "SmallArms"}, {"selected_index", 1}};
    EXPECT_EQ(platform->records, (Records{Custom("LevelUpSelect", fields)}));
    EXPECT_EQ(game->records, (Records{Design("LevelUpSelect", std::nullopt, fields)}));
}

TEST_F(AnalyticsFixture, AnOddLastElementIsIgnoredAndALaterKeyWins) {
    // Seven elements make three pairs and a leftover. The second "a" replaces 1 with 2, the number
    // 5 becomes the key "5", and "dangling" has no value and is dropped.
    CommonEvent::SendEvent("E", {"a", 1, "a", 2, 5, "five", "dangling"});
    const AnalyticsFields fields{{"a", 2}, {"5", "five"}};
    EXPECT_EQ(platform->records, (Records{Custom("E", fields)}));
    EXPECT_EQ(game->records, (Records{Design("E", std::nullopt, fields)}));
}

TEST_F(AnalyticsFixture, OneElementIsAValueForGameAnalyticsAndPrmForThePlatform) {
    CommonEvent::SendEvent("Score", {42});
    // The spaces do not stop the text from being read as 2.5 for game analytics, while the
    // platform keeps the text with its spaces. The number 42 above reaches the platform as the
    // text "42".
    CommonEvent::SendEvent("Ratio", {" 2.5 "});
    CommonEvent::SendEvent("Name", {"forty"});
    EXPECT_EQ(game->records, (Records{Design("Score", 42.0f), Design("Ratio", 2.5f)}))
        << "a text that does not read as a number sends nothing to game analytics";
    EXPECT_EQ(platform->records,
              (Records{Custom("Score", {{"prm", "42"}}), Custom("Ratio", {{"prm", " 2.5 "}}),
                       Custom("Name", {{"prm", "forty"}})}));
}

TEST_F(AnalyticsFixture, NoElementSendsTheDesignEventAndNothingToThePlatform) {
    // An empty list is not treated as a missing value: game analytics still gets the bare name,
    // without value or fields.
    CommonEvent::SendEvent("Bare", AnalyticsParams{});
    EXPECT_EQ(game->records, (Records{Design("Bare")}));
    EXPECT_TRUE(platform->records.empty());
}

TEST_F(AnalyticsFixture, SwitchesChooseTheBackEnds) {
    CommonEvent::_platformAnalytics = false;
    CommonEvent::SendScreenEvent("MainMenu");
    // The switches are read at each send, so the first event goes to game analytics alone and the
    // second to the platform alone.
    CommonEvent::_gameAnalytics = false;
    CommonEvent::_platformAnalytics = true;
    CommonEvent::SendEvent("BattleFinished", {"result", "Lose", "killed", 12});
    EXPECT_EQ(game->records, (Records{Design("MainMenu")}));
    EXPECT_EQ(platform->records, (Records{Custom("BattleFinished", {{"result", "Lose"}, {"killed", 12}})}));
}

TEST_F(AnalyticsFixture, GameAnalyticsEventAddressesGameAnalyticsAlone) {
    GameAnalyticsEvent::SendEvent("Solo");
    // The names are joined with a colon as they are given, and -1 again leaves the score out.
    GameAnalyticsEvent::SendProgressEvent(EventProgressionStatus::Complete, "World", "Level0004", -1);
    GameAnalyticsEvent::SendBusinessEvent("USD", 99, "gems", "pack1", "shop", "r", "s");
    // ASSERT stops the test here if the count is wrong, since the lines below index the records
    // directly.
    ASSERT_EQ(game->records.size(), 3u);
    EXPECT_EQ(game->records[0], Design("Solo"));
    EXPECT_EQ(game->records[1], Progression("World:Level0004", {{"status", "Complete"}}));
    EXPECT_EQ(game->records[2].kind, "business");
    EXPECT_EQ(game->records[2].fields.at("amount"), AnalyticsValue(99));
    EXPECT_TRUE(platform->records.empty());
}

TEST(GameAnalyticsBackend, DropsEventsBeforeInitialisationWithOneWarning) {
    wb::test::LogRecorder log;
    // A separate back-end with neither a sink nor Initialize; the second dropped event must not
    // warn again.
    GameAnalyticsBackend backend;
    backend.DesignEvent("a");
    backend.DesignEvent("b");
    EXPECT_EQ(log.Count(wb::log::Level::Warning), 1);
}
