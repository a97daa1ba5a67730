/*
 * Asks the consent module for its status at creation and keeps a form loaded for whoever shows it.
 * The answer sets the flags that others poll, and a form is fetched ahead if one may be needed.
 * ShowConsent uses the held form, waits for one on its way, or loads one; all three paths end in
 * ShowHeldForm, which runs the callback with or without a form.
 */
#include "services/ads/ConsentManager.h"

#include "framework/utility/ColorExtensions.h"
#include "framework/utility/DelayedActions.h"
#include "platform/PlatformServices.h"

namespace {

IConsent& Module() { return *PlatformServices::Current().consent; }

} // namespace

void ConsentManager::ShowConsent(Action callback) {
    const auto show = [this, callback] { ShowHeldForm(callback); };
    if (consentForm) {
        show();
    } else if (consentIsLoading) {
        // The flag drops on failure as well, so this wait ends either way.
        DelayedActions::DelayUntilFalse(
            show, [this] { return consentIsLoading; }, this);
    } else {
        LoadConsentForm(show);
    }
}

void ConsentManager::ResetConsent() { Module().Reset(); }

void ConsentManager::OnCreated() {
    SingletonPersistent::OnCreated();
    // A duplicate that isn't the instance must not ask the module a second time.
    if (IsInstance()) GetConsentInfo();
}

void ConsentManager::GetConsentInfo() {
    ConsentRequest request;
    if (forceDebugConsent) {
        request.debugGeography = debugGeography;
        request.testDeviceIds = {PlatformServices::Current().handset->Describe().uniqueIdentifier.toUpper()};
    }
    const auto onFailure = [this](const QString& error) {
        // The status counts as known while adConsentRequired keeps its value, false at launch, so
        // the ads manager stops waiting and starts without a form.
        isStatusKnown = true;
        Log::Error("Consent failed to update. " + error);
    };
    Module().Update(request, {this, [this] { OnConsentInfoUpdated(); }, onFailure});
}

void ConsentManager::OnConsentInfoUpdated() {
    isStatusKnown = true;
    adConsentRequired = Module().Status() == ConsentStatus::Required;
    Log::Info("Consent must be displayed: " + MessagesUtils::SetColor(adConsentRequired ? "True" : "False") +
              ".");

    // Stays true after the player has answered, so that the choice can be changed later.
    canShowAdConsentInSettings =
        Module().IsFormAvailable() && (adConsentRequired || Module().Status() == ConsentStatus::Obtained);
    if (canShowAdConsentInSettings) LoadConsentForm();
}

void ConsentManager::LoadConsentForm(Action callback) {
    const auto onLoaded = [this, callback](const ConsentFormPtr& form) {
        // Stored before the callback runs, because that callback may be the one that shows the
        // held form.
        consentForm = form;
        consentIsLoading = false;
        Log::Info("Consent form loaded.");
        RunIfSet(callback);
    };
    const auto onFailure = [this, callback](const QString& error) {
        consentIsLoading = false;
        Log::Error("Consent form failed to load. " + error);
        RunIfSet(callback);
    };
    consentIsLoading = true;
    Module().LoadForm({this, onLoaded, onFailure});
}

void ConsentManager::ShowHeldForm(Action callback) {
    const ConsentFormPtr form = consentForm;
    // Reached when loading failed. The caller is still called back, or it would wait forever.
    if (!form) return RunIfSet(callback);

    const auto onDismissed = [this, callback] {
        // Cleared before the callback, so that the callback already sees the question as settled.
        adConsentRequired = false;
        RunIfSet(callback);
        // A dismissed form is not shown again; a new one is loaded for the next request.
        consentForm = nullptr;
        LoadConsentForm();
    };
    const auto onFailure = [this, callback](const QString& error) {
        // It would fail again: the next show loads a new one.
        consentForm = nullptr;
        // The caller goes on, but adConsentRequired is left as it was: the player hasn't answered.
        RunIfSet(callback);
        Log::Error("Consent failed to show. " + error);
    };
    form->Show({this, onDismissed, onFailure});
}
