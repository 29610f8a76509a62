/*
 * Start either goes on at once or subscribes to the consent event, and both ways lead to GoOn,
 * which stops listening, stores the answer flag and loads the next scene.
 */
#include "flow/states/AdsSceneLoader.h"

#include "base/IAdsConsent.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/resources/Resources.h"

void AdsSceneLoader::Start() {
    IAdsConsent* consent = FindAdsConsent(GetEngine());
    if (!consent || consent->IsConsentSettled()) {
        GoOn();
        return;
    }
    if (const auto* component = dynamic_cast<const wb::Component*>(consent))
        consentLife = component->Watch();
    const wb::Handle<AdsSceneLoader> self(this);
    settledHandler = consent->OnConsentSettled().Add([self] {
        if (AdsSceneLoader* loader = self.Get())
            loader->GoOn();
    });
}

void AdsSceneLoader::GoOn() {
    if (done)
        return;
    // Set before the rest, so a second call cannot load the scene twice.
    done = true;
    StopListening();
    if (wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store();
        store && !answerKey.empty())
        store->SetInt(answerKey, 1);
    GetEngine().Module<wb::Resources>().LoadScene(nextScene);
}

void AdsSceneLoader::StopListening() {
    // Handler 0 stands for no subscription, so this does nothing when Start went on at once or the
    // handler was already removed.
    if (settledHandler && consentLife.Alive())
        if (IAdsConsent* consent = FindAdsConsent(GetEngine()))
            consent->OnConsentSettled().Remove(settledHandler);
    settledHandler = 0;
}

void AdsSceneLoader::OnDestroyed() {
    // The wrapper that asks the question outlives this scene.
    StopListening();
}
