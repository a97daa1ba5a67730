/*
 * Runs the popups for the daily reward, the star rating and the feedback that may follow it. The
 * daily popup reads its amounts once, shows them, and hands the claim a callback that pays those
 * same amounts times the multiplier. A rating marks the stars, thanks the player and closes, and
 * the rest happens in the callback given to `Close`.
 */
#include "pages/rewards/RewardPopups.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "pages/roulette/RoulettePage.h"
#include "services/links/ExternalLinksManager.h"
#include "shell/InputGuard.h"
#include "shell/notices/AlertsManager.h"

namespace {

MonetizationManager& Monetization() { return MonetizationManager::Instance(); }

/// The ratings that ask what went wrong.
constexpr int LastUnhappyStar = 2;

} // namespace

void DailyRewardPopup::OnActivated() {
    PopupData::OnActivated();
    const int coins = Monetization().DailyRewardCoins();
    const int spins = Monetization().DailyRewardSpins();
    Graphic::SetNumber(coinsRewardText, coins);
    Graphic::SetNumber(rouletteRewardText, spins);
    // Both amounts are captured by value: 20 coins and 1 spin with a multiplier of 2 pay 40 and 2.
    claim->Offer([this, coins, spins](int multiplier) { Claim(coins * multiplier, spins * multiplier); });
}

void DailyRewardPopup::Claim(int coins, int spins) {
    if (RoulettePage* roulette = RoulettePage::Instance()) roulette->AddFreeSpins(spins);
    Monetization().SaveDailyRewardGiven();
    GrantCoins(coins);
    Close([] { NavigationManager::Instance().MoveTo(PageName::Roulette); });
}

void RateUsPopup::OnActivated() {
    PopupData::OnActivated();
    // Recorded on showing, so closing the popup without a rating counts as well.
    Monetization().SaveRateUsShowed();
}

void RateUsPopup::Setup() {
    starButtons = Scene::FindAll<CustomClickAnimation>(stars);
    for (int index = 0; index < starButtons.size(); ++index) {
        // The index is captured by value, and counts from 0: the first button, one star, sends 0.
        starButtons[index]->AssignClickEvent([this, index] { StarClicked(index); });
    }
}

void RateUsPopup::StarClicked(int index) {
    // Taps are ignored while a popup is moving, so a rating is not taken in the middle of an
    // animation.
    if (PopupManager::Instance().IsAnimating()) return;
    for (int star = 0; star <= index; ++star) starButtons[star]->setProperty("selected", true);
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::ThankYou);
    Close([index] {
        Monetization().RateStar(index);
        // Index 2 is three stars and still asks for feedback; index 3, four stars, does not.
        if (index <= LastUnhappyStar) PopupManager::Instance().TryOpen(Popup::FeedbackContact);
    });
}

void FeedbackContactPopup::OnAction() {
    ExternalLinksManager::Instance().Button_ContactUs();
    Close();
}
