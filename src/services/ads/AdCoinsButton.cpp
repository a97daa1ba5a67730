/*
 * Shows the coin reward on a button and, when clicked, grants it for a watched ad.
 */
#include "services/ads/AdCoinsButton.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "shell/navigation/NavigationManager.h"

void AdCoinsButton::Setup() {
    const QString reward = QString::number(MonetizationManager::Instance().AdCoinsReward());
    Graphic::SetText(rewardText, showPlusSign ? '+' + reward : reward);
}

void AdCoinsButton::OnClickAction() {
    if (NavigationManager::Instance().IsAnimating()) return;
    CustomClickAnimation::OnClickAction();
    // The amount is read again when the reward is paid, not taken from the text that Setup wrote.
    AdsManager::Instance().ShowRewardedAd(
        placementName, [] { GrantCoins(MonetizationManager::Instance().AdCoinsReward()); });
}
