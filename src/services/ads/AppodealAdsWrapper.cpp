/*
 * Leads the start of advertising from consent to initialisation, one listener report at a time.
 * Init requests the consent information; its report either loads the consent form or goes straight
 * to InitPart2, where the form's closing or error leads as well. InitPart2 sets up the modules and
 * initialises the service with their combined types. A failed information update ends the chain
 * but still settles consent.
 */
#include "services/ads/AppodealAdsWrapper.h"

#include "platform/core/Log.h"
#include "platform/prefs/PreferencesModule.h"
#include "services/ads/AppodealAdsModuleBase.h"
#include "services/ads/HouseAdsService.h"

#include <fmt/format.h>

namespace {

std::string Describe(const ConsentManagerError& error) {
    return fmt::format("{0} (code {1})", error.reason, error.code);
}

void LogCallback(const std::string& text) {
    wb::log::Info("AppodealAdsWrapper: " + text);
}

} // namespace

IAdsService& AppodealAdsWrapper::Service() const {
    return AdsServiceOf(GetEngine());
}

void AppodealAdsWrapper::Init() {
    // The keys are settings, never part of the code.
    if (appKeyAndroid.empty())
        appKeyAndroid = GetEngine().Module<HouseAdsService>().Settings().appKeyAndroid;
    if (appKeyIOS.empty())
        appKeyIOS = GetEngine().Module<HouseAdsService>().Settings().appKeyIOS;
    Init(appKeyAndroid);
}

void AppodealAdsWrapper::Init(const std::string& key) {
    appKey = key;
    // Set before the request, because onConsentInfoUpdated reads it.
    consentManager = &Service().GetConsentManager();
    consentManager->SetStorage(GetEngine().Module<wb::PreferencesModule>().Store());
    consentManager->RequestConsentInfoUpdate(appKey, *this);
}

void AppodealAdsWrapper::onConsentInfoUpdated(const Consent& given) {
    LogCallback("onConsentInfoUpdated");
    consent = given;
    if (consentManager->ShouldShowConsentDialog()) {
        consentForm = consentManager->CreateConsentForm(*this);
        consentForm->Load();
    } else {
        InitPart2();
    }
}

void AppodealAdsWrapper::onFailedToUpdateConsentInfo(const ConsentManagerError& error) {
    LogCallback("onFailedToUpdateConsentInfo: " + Describe(error));
    // The service stays uninitialised until the next Init; nobody is left waiting for the question.
    SettleConsent();
}

void AppodealAdsWrapper::onConsentFormLoaded() {
    LogCallback("onConsentFormLoaded");
    consentForm->Show();
}

void AppodealAdsWrapper::onConsentFormError(const ConsentManagerError& error) {
    LogCallback("onConsentFormError: " + Describe(error));
    // A form that fails does not hold up the ads: the consent from the information update stays in
    // force.
    InitPart2();
}

void AppodealAdsWrapper::onConsentFormOpened() {
    LogCallback("onConsentFormOpened");
}

void AppodealAdsWrapper::onConsentFormClosed(const Consent& given) {
    LogCallback("onConsentFormClosed");
    consent = given;
    InitPart2();
}

void AppodealAdsWrapper::InitPart2() {
    SettleConsent();
    IAdsService& service = Service();
    service.SetLocationTracking(false);
    service.MuteVideosIfCallsMuted(true);
    service.SetLogLevel(enableDegugLogs ? 1 : 0);
    adsTypes = 0;
    // Setup comes before Initialize, so the modules are listening when the first load reports.
    // Entries whose component is gone or is no ad module are skipped.
    for (const IAdsModuleContainer& entry : modules)
        if (IAdsModule* module = entry.Result()) {
            adsTypes |= AdsTypeMask(module->AdsType());
            module->Setup();
        }
    if (consent)
        service.UpdateConsent(*consent);
    service.Initialize(appKey, adsTypes, *this);
}

void AppodealAdsWrapper::onInitializationFinished(const std::vector<std::string>& errors) {
    std::string joined;
    for (const std::string& e : errors)
        joined += (joined.empty() ? "" : ", ") + e;
    LogCallback("onInitializationFinished: " + (errors.empty() ? std::string("no errors") : joined));
    LogCallback(Service().Diagnostics());
}

// With duplicate ids the first module in the list wins.
IAdsModule* AppodealAdsWrapper::GetModule(const std::string& id) {
    for (const IAdsModuleContainer& entry : modules)
        if (IAdsModule* module = entry.Result(); module && module->Id() == id)
            return module;
    return nullptr;
}

void AppodealAdsWrapper::SettleConsent() {
    if (consentSettled)
        return;
    // Set before the event, so that listeners already see consent as settled and a nested call
    // returns at once. The event is raised at most once, however often Init runs.
    consentSettled = true;
    onConsentSettled.Invoke();
}

void AppodealAdsWrapper::OnDestroyed() {
    consentForm.reset();
    if (HouseAdsService* service = GetEngine().FindModule<HouseAdsService>()) {
        // An initialisation still waiting in the service holds a reference to this object. Its
        // owner is the address of the listener base, which can differ from plain `this`, hence the
        // casts.
        service->Forget(static_cast<IConsentInfoUpdateListener*>(this));
        service->Forget(static_cast<IAppodealInitializationListener*>(this));
    }
}
