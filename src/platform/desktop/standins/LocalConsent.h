#pragma once

#include "platform/Consent.h"

/// Nothing about the player leaves the device, so no consent is required. Only under the debug geography does
/// it ask, with the `ConsentSheet`, and keep the answer in the preferences.
class LocalConsent : public IConsent {
public:
    void Update(const ConsentRequest& request, Requester<> requester) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool IsFormAvailable() const override { return mustAsk; }
    void LoadForm(Requester<ConsentFormPtr> requester) override;
    void Reset() override;

private:
    bool mustAsk = false;
};
