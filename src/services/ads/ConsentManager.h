#pragma once

#include "framework/Singleton.h"
#include "platform/Consent.h"

/// Finds out at launch whether the player must be asked about ads, keeps a form ready, and shows it on
/// request.
class ConsentManager : public SingletonPersistent<ConsentManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forceDebugConsent MEMBER forceDebugConsent)
    Q_PROPERTY(DebugGeography debugGeography MEMBER debugGeography)

public:
    /// Whether the consent module has answered, even if with a failure.
    bool ConsentUpdated() const { return isStatusKnown; }
    bool IsAdConsentRequired() const { return adConsentRequired; }
    bool CanShowConsentInSettings() const { return canShowAdConsentInSettings; }

    /// `callback` runs when the form has been dismissed, and also when there is none to show.
    void ShowConsent(Action callback = {});
    /// For debugging.
    void ResetConsent();

protected:
    void OnCreated() override;

private:
    void GetConsentInfo();
    void OnConsentInfoUpdated();
    void LoadConsentForm(Action callback = {});
    void ShowHeldForm(Action callback);

    bool isStatusKnown = false;
    bool adConsentRequired = false;
    bool canShowAdConsentInSettings = false;
    bool consentIsLoading = false;
    ConsentFormPtr consentForm;
    bool forceDebugConsent = false;
    DebugGeography debugGeography = DebugGeography::ConsentRequired;
};
