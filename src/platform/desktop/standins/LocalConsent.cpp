/*
 * Answers consent questions from a flag and one stored preference. Update decides from the debug
 * geography whether to ask at all; the form then writes the player's choice, which Status and
 * CanRequestAds read back.
 */
#include "platform/desktop/standins/LocalConsent.h"

#include "platform/PlatformServices.h"
#include "platform/desktop/standins/DesktopSheets.h"

namespace {

constexpr char DecisionKey[] = "AdConsent";
// Undecided is also the default for a missing preference, so a reset and a first launch look the
// same.
enum Decision { Undecided = -1, Refused, Given };

int StoredDecision() { return PlatformServices::Current().preferences->GetInt(DecisionKey, Undecided); }

void Store(Decision decision) { PlatformServices::Current().preferences->SetInt(DecisionKey, decision); }

class LocalForm : public IConsentForm {
    void Show(Requester<> requester) override {
        ConsentSheet::Current().Open([requester](bool accepted) {
            Store(accepted ? Given : Refused);
            // A refusal succeeds too: the requester learns only that the form has closed, and the
            // choice is read from the preferences.
            requester.Succeed();
        });
    }
};

} // namespace

void LocalConsent::Update(const ConsentRequest& request, Requester<> requester) {
    mustAsk = request.debugGeography == DebugGeography::ConsentRequired;
    requester.Succeed();
}

ConsentStatus LocalConsent::Status() const {
    if (!mustAsk) return ConsentStatus::NotRequired;
    // Obtained means that the player has answered, even with a refusal. CanRequestAds tells the
    // two answers apart.
    return StoredDecision() == Undecided ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool LocalConsent::CanRequestAds() const { return !mustAsk || StoredDecision() == Given; }

void LocalConsent::LoadForm(Requester<ConsentFormPtr> requester) {
    mustAsk ? requester.Succeed(std::make_shared<LocalForm>()) : requester.Fail("No form is needed here");
}

void LocalConsent::Reset() { Store(Undecided); }
