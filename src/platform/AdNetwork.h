#pragma once

#include <QMap>
#include <memory>

#include "platform/Requester.h"

struct AdNetworkSettings {
    bool pauseAppDuringAds = true;
    bool eventsOnMainThread = true;
    QStringList testDeviceIds;
};

/// A loaded ad, which can be shown once.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    virtual bool CanShow() const = 0;
    /// Answers when the ad has been closed, with whether the reward was earned.
    virtual void Show(Requester<bool> requester) = 0;
};

using RewardedAdPtr = std::shared_ptr<IRewardedAd>;

/// The ads SDK, together with its mediation partner.
class IAdNetwork {
public:
    /// The state of each mediation adapter, by its name.
    using AdapterStates = QMap<QString, QString>;

    virtual ~IAdNetwork() = default;

    virtual void Start(const AdNetworkSettings& settings, Requester<AdapterStates> requester) = 0;
    virtual void LoadRewardedAd(const QString& unitId, Requester<RewardedAdPtr> requester) = 0;
    /// The unit that the network publishes for testing.
    virtual QString TestRewardedUnit() const = 0;
};
