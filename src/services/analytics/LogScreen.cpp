/*
 * Resolves the scene name once at start, then reports it to each back-end whose flag is set.
 */
#include "services/analytics/LogScreen.h"

#include "platform/resources/Resources.h"
#include "services/analytics/AnalyticsBackends.h"

void LogScreen::Start() {
    if (sceneName == CURRENT_SCENE) {
        const auto* resources = GetEngine().FindModule<wb::Resources>();
        // The resolved name replaces the placeholder in the field itself. Without a resources
        // module it is empty, and the events go out with their prefix alone.
        sceneName = resources != nullptr ? resources->ActiveScene() : std::string();
    }
    if (platformAnalytics) {
        PlatformAnalytics().CustomEvent("OpenScene_" + sceneName);
    }
    if (gameAnalytics) {
        GameAnalytics().DesignEvent("LogScreen:" + sceneName);
    }
}
