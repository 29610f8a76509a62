/*
 * Simulates an ad service's consent flow: fetching the consent information, showing a dialog and
 * keeping the answer. Results reach the listeners through the service's After, not from inside the
 * requesting call, with failures picked by the settings. A form must be loaded before it is shown;
 * its answer goes through Store, and GetConsent then combines the stored answer with the settings
 * for whoever asks.
 */
#include "services/ads/HouseConsent.h"

#include "platform/prefs/Preferences.h"
#include "platform/resources/Resources.h"
#include "services/ads/ConsentDialogView.h"
#include "services/ads/HouseAdsService.h"

namespace {

/// The consent dialog of the house service, drawn over the game when shown.
class HouseConsentForm final : public IConsentForm {
public:
    HouseConsentForm(HouseConsent& consent, HouseAdsService& service, IConsentFormListener& listener)
        : consent(consent), service(service), listener(listener) {}
    // The queued actions capture `this`, so they are dropped before the form goes away; a dialog
    // still open is destroyed with it.
    ~HouseConsentForm() override {
        service.Forget(this);
        if (wb::GameObject* open = view.Get())
            service.GetEngine().Destroy(*open);
    }

    void Load() override {
        service.Trace("consent form: loading");
        // The failure setting is read when the delay ends, so a change made while loading still
        // counts.
        service.After(service.Settings().serviceSeconds, this, [this] {
            if (service.Settings().consentFormFails) {
                listener.onConsentFormError({"the consent dialog could not be loaded", 3});
                return;
            }
            loaded = true;
            listener.onConsentFormLoaded();
        });
    }

    void Show() override {
        // `loaded` stays set after a close, so the same form can be shown again without another
        // Load.
        if (!loaded || IsShowing()) {
            service.After(0.0f, this, [this] {
                listener.onConsentFormError({"the consent dialog is not loaded or already shown", 4});
            });
            return;
        }
        wb::Engine& engine = service.GetEngine();
        const wb::Template* source = engine.Module<wb::Resources>().Load(HouseConsent::DIALOG_VIEW);
        wb::GameObject* shown = source ? engine.Module<wb::Resources>().Instantiate(*source) : nullptr;
        auto* dialog = shown ? shown->GetComponent<ConsentDialogView>() : nullptr;
        // An instance without a ConsentDialogView could never deliver an answer, so it is
        // destroyed and reported like a missing template.
        if (!dialog) {
            if (shown)
                engine.Destroy(*shown);
            service.After(0.0f, this, [this] {
                listener.onConsentFormError({"the consent dialog has no template", 5});
            });
            return;
        }
        engine.SurviveSceneLoad(*shown);
        view = shown;
        dialog->onAnswer = [this](ConsentStatus status) { Answer(status); };
        service.After(0.0f, this, [this] { listener.onConsentFormOpened(); });
    }

    [[nodiscard]] bool IsLoaded() const override { return loaded; }
    [[nodiscard]] bool IsShowing() const override { return view.Get() != nullptr; }

private:
    void Answer(ConsentStatus status) {
        // Stored before the close is reported, because the queued action reads GetConsent only
        // when it runs.
        consent.Store(status);
        if (wb::GameObject* open = view.Get())
            service.GetEngine().Destroy(*open);
        service.After(0.0f, this, [this] { listener.onConsentFormClosed(consent.GetConsent()); });
    }

    HouseConsent& consent;
    HouseAdsService& service;
    IConsentFormListener& listener;
    wb::Handle<wb::GameObject> view;
    bool loaded = false;
};

} // namespace

void HouseConsent::RequestConsentInfoUpdate(const std::string& appKey, IConsentInfoUpdateListener& listener) {
    service.Trace("consent information: requested");
    // The listener is the owner, so Forget(&listener) cancels the report. Whether the key is empty
    // is worked out now, as the `appKey` reference may not outlive the call.
    service.After(service.Settings().serviceSeconds, &listener, [this, &listener, known = !appKey.empty()] {
        if (!known)
            listener.onFailedToUpdateConsentInfo({"no application key", 1});
        else if (service.Settings().consentInfoFails)
            listener.onFailedToUpdateConsentInfo({"the consent information could not be fetched", 2});
        else
            listener.onConsentInfoUpdated(GetConsent());
    });
}

// With consent required and nothing stored, ConsentAnswer::Ask leaves the status UNKNOWN and gives
// true, while NonPersonalized fills in a status and gives false.
bool HouseConsent::ShouldShowConsentDialog() const {
    return service.Settings().consentRequired && GetConsent().status == ConsentStatus::UNKNOWN;
}

Consent HouseConsent::GetConsent() const {
    Consent c;
    c.zone = service.Settings().consentRequired ? ConsentZone::GDPR : ConsentZone::NONE;
    c.status = Stored();
    // A stored answer wins over the settings, which only fill the gap and are not written back.
    if (c.status == ConsentStatus::UNKNOWN) {
        switch (service.Settings().consentAnswer) {
        case ConsentAnswer::Personalized:
            c.status = ConsentStatus::PERSONALIZED;
            break;
        case ConsentAnswer::NonPersonalized:
            c.status = ConsentStatus::NON_PERSONALIZED;
            break;
        case ConsentAnswer::Ask:
            break;
        }
    }
    return c;
}

std::unique_ptr<IConsentForm> HouseConsent::CreateConsentForm(IConsentFormListener& listener) {
    return std::make_unique<HouseConsentForm>(*this, service, listener);
}

void HouseConsent::Store(ConsentStatus status) {
    remembered = status;
    if (storage)
        storage->SetInt(CONSENT_KEY, static_cast<int>(status));
}

// Storage, once set, is the sole source and `remembered` is ignored. An absent key reads as 0 and,
// like any value outside 1 to 3 such as 7, counts as UNKNOWN.
ConsentStatus HouseConsent::Stored() const {
    const int value = storage ? storage->GetInt(CONSENT_KEY, 0) : static_cast<int>(remembered);
    return value >= 1 && value <= 3 ? static_cast<ConsentStatus>(value) : ConsentStatus::UNKNOWN;
}
