#pragma once

#include "framework/Singleton.h"
#include "framework/services/ServicesInitializer.h"
#include "services/ads/RewardedAdContainer.h"

/// Where a rewarded ad was asked for.
SCENE_ENUM(AdPlacementName, NumericalPuzzles, SticksPuzzles, GetMoreCoinsPopup, RouletteSpin = 4,
           RouletteReward, DailyReward, InteractivePuzzles, ChallengesReward, CrossMathPuzzles, WinPageReward,
           NumbersSumPuzzles);

/// Starts the ads SDK once consent is settled, keeps rewarded ads loaded, and shows one when the player asks.
/// The game shows no other kind of ad.
class AdsManager : public Singleton<AdsManager>, public IServiceManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forceTestAds MEMBER forceTestAds)
    Q_PROPERTY(bool forceTestDevice MEMBER forceTestDevice)

public:
    ServiceType Type() const override { return ServiceType::Advertising; }
    void Initialize() override;

    /// `callback` runs only if the reward is earned, a moment after the ad has closed. When there is no ad, a
    /// toast says why.
    void ShowRewardedAd(AdPlacementName placementName, Action callback);
    /// From the start of an ad until its reward has been handed over or forfeited. No other ad starts
    /// meanwhile.
    bool IsAdUnderWay() const { return std::ranges::any_of(rewardedAds, &RewardedAdContainer::IsUnderWay); }

private:
    enum class State { NotStarted, Starting, Started };

    void AwaitConsent();
    void InitialiseAdsSdk();
    void OnSdkStarted(const IAdNetwork::AdapterStates& adapters);
    void ReportToStartUp();
    void ConfigureRewardedAds();
    void LoadAdContainers();
    void LoadAdContainer(RewardedAdContainer& container, bool forceAdLoading);
    bool TryShowBestAd(AdPlacementName placementName, const Action& callback);
    void ForceLoadAndShow(AdPlacementName placementName, const Action& callback);

    State state = State::NotStarted;
    bool hasReportedToStartUp = false;
    /// By unit, the real time of its last load.
    QMap<QString, Seconds> rewardedAdsLoadingTimestamp;
    QList<RewardedAdContainer*> rewardedAds;
    bool forceTestAds = false;
    bool forceTestDevice = false;
};
