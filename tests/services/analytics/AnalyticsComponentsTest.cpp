/*
 * Places analytics components on a scene object and checks which records reach the two memory
 * sinks as the object is shown, a component is disabled or OnDo is called. The object starts
 * hidden, so its components can be filled before their enable and start moments come.
 */
#include "AnalyticsFixture.h"

#include "platform/scene/Engine.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/LogScreen.h"

using Records = std::vector<AnalyticsRecord>;

struct AnalyticsComponents : AnalyticsFixture {
    wb::Engine engine{1};
    /// Built hidden and filled before it is shown, as scene data is.
    wb::GameObject& object = engine.CreateObject("Screen", nullptr, false);

    // Sets the fields after AddComponent, which works for the Enable moment because the object is
    // still inactive.
    template <class T> T& Add(AnalyticsEventBase::Event when, const std::string& name) {
        T& c = object.AddComponent<T>();
        c._event = when;
        c.eventName = name;
        return c;
    }
};

TEST_F(AnalyticsComponents, FireAtTheMomentTheirSceneDataNames) {
    Add<GameAnalyticsEvent>(AnalyticsEventBase::Event::Start, "Started");
    Add<GameAnalyticsEvent>(AnalyticsEventBase::Event::Enable, "Enabled");
    auto& onDisable = Add<GameAnalyticsEvent>(AnalyticsEventBase::Event::Disable, "Disabled");
    auto& byCall = Add<GameAnalyticsEvent>(AnalyticsEventBase::Event::HandleCall, "Called");
    object.SetActive(true);
    engine.Frame(0.02f);
    // Enabled comes first although the Start component was added before it: enabling precedes
    // starting.
    EXPECT_EQ(game->records, (Records{Design("Enabled"), Design("Started")}));

    onDisable.SetEnabled(false);
    byCall.OnDo();
    EXPECT_EQ(game->records,
              (Records{Design("Enabled"), Design("Started"), Design("Disabled"), Design("Called")}));
    EXPECT_TRUE(platform->records.empty());
}

TEST_F(AnalyticsComponents, CommonEventFlagsHoldForEveryLaterEvent) {
    auto& c = Add<CommonEvent>(AnalyticsEventBase::Event::HandleCall, "Tapped");
    // This is the component's own flag, yet OnDo carries it over to the shared switch, so the
    // static call below is affected too. The object stays hidden throughout; OnDo does not need it
    // active.
    c.platformAnalytics = false;
    c.OnDo();
    CommonEvent::SendScreenEvent("Game");
    EXPECT_EQ(game->records, (Records{Design("Tapped"), Design("Game")}));
    EXPECT_TRUE(platform->records.empty()) << "no later event reaches the platform service";
}

TEST_F(AnalyticsComponents, LogScreenReadsItsOwnFlags) {
    // The shared switch is off, yet both screens still reach the platform sink. The second
    // component leaves gameAnalytics at its default and adds nothing to the game sink.
    CommonEvent::_platformAnalytics = false;
    auto& named = object.AddComponent<LogScreen>();
    named.sceneName = "GDPR";
    named.gameAnalytics = true;
    object.AddComponent<LogScreen>(); // current scene: none is loaded here
    object.SetActive(true);
    engine.Frame(0.02f);
    EXPECT_EQ(platform->records, (Records{Custom("OpenScene_GDPR"), Custom("OpenScene_")}));
    EXPECT_EQ(game->records, (Records{Design("LogScreen:GDPR")}));
}
