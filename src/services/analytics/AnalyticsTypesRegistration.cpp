/*
 * Tells the global type registry which analytics components, fields and operations exist and under
 * which names. The strings are what scene files refer to, so changing one breaks the scenes that
 * use it, even when the C++ member keeps its name.
 */
#include "services/analytics/AnalyticsTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "services/analytics/CommonEvent.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/LogScreen.h"

void RegisterAnalyticsTypes() {
    auto& registry = wb::TypeRegistry::Global();
    using E = AnalyticsEventBase::Event;
    registry.Enum<E>(
        "AnalyticsEventBase.Event",
        {{"Start", E::Start}, {"Enable", E::Enable}, {"Disable", E::Disable}, {"HandleCall", E::HandleCall}});
    // OnDo is registered on the base alone. It is virtual, so calling it through this member
    // pointer on a CommonEvent or GameAnalyticsEvent runs that class's own override.
    registry.Component<AnalyticsEventBase>("AnalyticsEventBase")
        .Field("_event", &AnalyticsEventBase::_event)
        .Field("eventName", &AnalyticsEventBase::eventName)
        .Operation("OnDo", &AnalyticsEventBase::OnDo);
    registry.Component<CommonEvent>("CommonEvent")
        .Base<AnalyticsEventBase>()
        .Field("gameAnalytics", &CommonEvent::gameAnalytics)
        .Field("platformAnalytics", &CommonEvent::platformAnalytics);
    registry.Component<GameAnalyticsEvent>("GameAnalyticsEvent").Base<AnalyticsEventBase>();
    // Names no analytics base, because LogScreen derives directly from wb::Component and has no
    // _event or eventName.
    registry.Component<LogScreen>("LogScreen")
        .Field("sceneName", &LogScreen::sceneName)
        .Field("platformAnalytics", &LogScreen::platformAnalytics)
        .Field("gameAnalytics", &LogScreen::gameAnalytics);
}
