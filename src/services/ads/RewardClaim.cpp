/*
 * Holds one reward offer and pays it either plainly or multiplied after an ad. Both buttons pass
 * the same check and pay through the same helper, which empties the offer.
 */
#include "services/ads/RewardClaim.h"

#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "shell/InputGuard.h"

namespace {

int AdMultiplier() { return MonetizationManager::Instance().AdRewardMultiplier(); }

void PayOnce(RewardClaim::Payout& offer, int multiplier) {
    // Emptied before the payout runs, so a tap or a call from inside it finds nothing left to pay.
    if (offer) std::exchange(offer, {})(multiplier);
}

} // namespace

void RewardClaim::Offer(Payout payout) {
    // Makes a new object instead of assigning to the old one, which an ad may still hold.
    offer = std::make_shared<Payout>(std::move(payout));
    Graphic::SetText(multiplierText, 'X' + QString::number(AdMultiplier()));
}

void RewardClaim::Button_Claim() {
    if (CanClaim()) PayOnce(*offer, 1);
}

void RewardClaim::Button_ClaimAd() {
    if (!CanClaim()) return;
    // If the ad earns nothing, the offer stays unpaid and can still be claimed either way.
    AdsManager::Instance().ShowRewardedAd(placementName,
                                          [offer = offer] { PayOnce(*offer, AdMultiplier()); });
}

bool RewardClaim::CanClaim() const {
    return offer && *offer && !IsPageOrPopupAnimating() && !AdsManager::Instance().IsAdUnderWay();
}
