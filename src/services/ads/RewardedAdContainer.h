#pragma once

#include "platform/AdNetwork.h"
#include "services/ads/AdvertisingDataSo.h"

/// One rewarded ad unit: empty, then loaded, then shown and empty again.
class RewardedAdContainer : public QObject {
public:
    RewardedAdContainer(AdEcpm ecpm, QString adId, QObject* owner)
        : QObject(owner), ecpm(ecpm), adId(std::move(adId)) {}

    AdEcpm Ecpm() const { return ecpm; }
    /// Holds an ad that can still be shown, or is being shown. One that has expired while it waited counts as
    /// none: a request passes it by, and the loading loop replaces it.
    bool IsLoaded() const { return rewardedAd && (isUnderWay || rewardedAd->CanShow()); }
    /// From the start of the ad until its reward has been handed over or forfeited.
    bool IsUnderWay() const { return isUnderWay; }
    const QString& AdIdentifier() const { return adId; }

    void DestroyAd() { rewardedAd = nullptr; }
    void LoadAd();
    /// `callback` runs only if the reward is earned.
    void ShowAd(Action callback);

private:
    void LogProgress(const QString& what) const;

    AdEcpm ecpm;
    QString adId;
    RewardedAdPtr rewardedAd;
    bool isUnderWay = false;
};
