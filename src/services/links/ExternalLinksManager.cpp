/*
 * Leads the player out through links and mails, and keeps the flags of the one-time rewards. The
 * flags live in memory and in the save: OnCreated loads them, and the two checks load them again
 * while the save still reports them unread. A first social visit is marked and paid here, whereas
 * a share is only marked here, and ShareButton grants its coins.
 */
#include "services/links/ExternalLinksManager.h"

#include "economy/CoinsWallet.h"
#include "framework/save/Saves.h"
#include "framework/services/AnalyticsServices.h"
#include "services/links/MakerAddresses.h"
#include "services/links/SupportMail.h"
#include "services/ranking/RankingManager.h"
#include "shell/InputGuard.h"
#include "shell/notices/AlertsManager.h"

namespace {

using namespace SavingData::ExternalLinks;

const PlatformDataSo& Release() { return PlatformDataSo::Release(); }

} // namespace

void ExternalLinksManager::OpenLink(const QString& link) {
    PlatformServices::Current().otherApps->OpenUrl(
        link, {&Instance(), [] {},
               [](const QString&) {
                   AlertsManager::Instance().ShowAlert(AlertType::Information, AlertTitle::LinkNotOpened);
               }});
}

void ExternalLinksManager::Button_RateUs() { OpenLink(Release().RateUsLink()); }

void ExternalLinksManager::Button_PrivacyPolicy() { OpenLink(MakerAddresses::PrivacyPolicy); }

void ExternalLinksManager::Button_TermsAndConditions() { OpenLink(MakerAddresses::TermsAndConditions); }

void ExternalLinksManager::Button_UpdateLink() {
    AnalyticsServices::SendEvent("Update", {{"Platform", Release().currentPlatform}});
    OpenLink(Release().CurrentGameOpenMarketLink());
}

void ExternalLinksManager::Button_ContactUs() { SupportMail::Send(SupportMail::Contact(), this); }

void ExternalLinksManager::OpenSecondaryGameLink(SecondaryGame game) {
    AnalyticsServices::SendEvent("SecondaryGame",
                                 {{"Game", game},
                                  {"Platform", Release().currentPlatform},
                                  {"OpeningPlace", NavigationManager::Instance().CurrentPageName()}});
    OpenLink(Release().OpenMarketLink(game));
}

void ExternalLinksManager::DeleteRankingRequest() {
    // Dropped during an animation, so that no mail is written and no ranking data saved for a
    // click that lands while a popup is moving.
    if (PopupManager::Instance().IsAnimating()) return;
    SupportMail::Send(SupportMail::DeleteRequest(), this);
    RankingManager::Instance().SaveRankingData(true);
    PopupManager::Instance().TryClose(Popup::DeleteRankingData);
}

bool ExternalLinksManager::IsSocialRewardGiven(SocialPlatform platform) {
    if (Saves::IsUnread(FileName, SocialMediaKey(platform))) LoadSocialReward(platform);
    // The second IsUnread runs after the retry, so a key that failed again answers true although
    // the set lacks the platform.
    return rewardedPlatforms.contains(platform) || Saves::IsUnread(FileName, SocialMediaKey(platform));
}

bool ExternalLinksManager::IsShareRewardGiven() {
    if (Saves::IsUnread(FileName, ShareKey)) LoadShareReward();
    return shareRewardGiven || Saves::IsUnread(FileName, ShareKey);
}

void ExternalLinksManager::UpdateSocialMediaData(SocialPlatform platform, int rewardValue) {
    // The insert reports true only for a platform that was absent, so a second call is no first
    // visit. For an unread flag the left side is already false, and the set stays untouched.
    const bool isFirstVisit = !IsSocialRewardGiven(platform) && rewardedPlatforms.insert(platform).second;
    // Saved before the coins are granted, so a stop between the two costs the reward instead of
    // allowing it twice.
    if (isFirstVisit) Saves::TrySave(FileName, SocialMediaKey(platform), true, "Cannot save data. ");

    AnalyticsServices::SendEvent("SocialMedia", {{"SocialPlatform", platform}});
    OpenLink(MakerAddresses::SocialPage(platform));
    if (isFirstVisit) GrantCoins(rewardValue);
}

QString ExternalLinksManager::ShareText() {
    return Release().CurrentGameShareLink() + "\n\n" + Release().CurrentGameSecondaryShareLink();
}

void ExternalLinksManager::PuzzleShared() {
    // An unread flag also returns here, so true is not written over a value that could not be
    // read.
    if (IsShareRewardGiven()) return;
    shareRewardGiven = true;
    Saves::GuardedAgainstFileErrors([] { Saves::Save(FileName, ShareKey, true); });
}

void ExternalLinksManager::OnCreated() {
    Singleton::OnCreated();
    for (SocialPlatform platform : AllValuesOf<SocialPlatform>()) LoadSocialReward(platform);
    LoadShareReward();
}

void ExternalLinksManager::LoadSocialReward(SocialPlatform platform) {
    // This only adds to the set: a stored false does not take back a platform that was rewarded in
    // this session.
    Saves::Guarded("Cannot load data. ", [&] {
        if (Saves::Load<bool>(FileName, SocialMediaKey(platform))) rewardedPlatforms.insert(platform);
    });
}

void ExternalLinksManager::LoadShareReward() {
    Saves::TryLoad(FileName, ShareKey, shareRewardGiven, false, "Fail to load share reward data: ");
}
