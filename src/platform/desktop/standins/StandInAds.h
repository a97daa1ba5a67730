#pragma once

#include "platform/AdNetwork.h"

/// An ad network without a network: every unit loads at once, and shows the `AdCard`.
class StandInAds : public IAdNetwork {
public:
    void Start(const AdNetworkSettings& settings, Requester<AdapterStates> requester) override;
    void LoadRewardedAd(const QString& unitId, Requester<RewardedAdPtr> requester) override;
    QString TestRewardedUnit() const override { return "stand-in/test"; }
};
