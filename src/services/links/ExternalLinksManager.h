#pragma once

#include <set>

#include "framework/PlatformDataSo.h"
#include "framework/Singleton.h"
#include "framework/save/SavingData.h"

/// Everything that leads out of the game, and the one-time rewards for following some of those ways.
class ExternalLinksManager : public Singleton<ExternalLinksManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Button_RateUs();
    Q_INVOKABLE void Button_PrivacyPolicy();
    Q_INVOKABLE void Button_TermsAndConditions();
    Q_INVOKABLE void Button_TryGridlore() { OpenSecondaryGameLink(SecondaryGame::Gridlore); }
    Q_INVOKABLE void Button_UpdateLink();
    Q_INVOKABLE void Button_ContactUs();
    void OpenSecondaryGameLink(SecondaryGame game);
    /// Hands the link to the system, and tells the player when nothing there could open it.
    static void OpenLink(const QString& link);

    /// Writes the mail that asks for it, and stops uploading.
    void DeleteRankingRequest();

    /// A reward whose flag cannot be read counts as given, so that it is not paid twice: it waits for the
    /// flag to be read. These two read it again first.
    bool IsSocialRewardGiven(SocialPlatform platform);
    bool IsShareRewardGiven();
    /// Opens the maker's page there, and pays the first time.
    void UpdateSocialMediaData(SocialPlatform platform, int rewardValue);

    static QString ShareText();
    void PuzzleShared();

protected:
    void OnCreated() override;

private:
    void LoadSocialReward(SocialPlatform platform);
    void LoadShareReward();

    std::set<SocialPlatform> rewardedPlatforms;
    bool shareRewardGiven = false;
};
