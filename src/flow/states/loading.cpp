/*
 * Chooses the next scene at start from one stored answer: 0, a missing key or no store leads to
 * the consent scene.
 */
#include "flow/states/loading.h"

#include "platform/core/Log.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/resources/Resources.h"

void loading::Start() {
    const wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store();
    const int answered = store ? store->GetInt(RESULT_GDPR, 0) : 0;
    wb::log::Info("result_gdpr = {0}", answered);
    wb::log::Info("Appodeal loading...");
    GetEngine().Module<wb::Resources>().LoadScene(answered != 0 ? ADS_SCENE : CONSENT_SCENE);
}
