/*
 * Gives the platform and the coin amount to ExternalLinksManager, which decides whether this visit
 * is paid, and shows the outcome in the reward text.
 */
#include "services/links/SocialMediaButton.h"

#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "services/links/ExternalLinksManager.h"

void SocialMediaButton::OnClickAction() {
    CustomClickAnimation::OnClickAction();
    ExternalLinksManager::Instance().UpdateSocialMediaData(
        platform, MonetizationManager::Instance().SocialMediaCoinsReward());
    // Has to follow the update, which may just have marked the reward as given.
    ShowReward();
}

void SocialMediaButton::ShowReward() {
    const QString reward = QString::number(MonetizationManager::Instance().SocialMediaCoinsReward());
    Graphic::SetText(rewardValueText,
                     ExternalLinksManager::Instance().IsSocialRewardGiven(platform) ? QString() : reward);
}
