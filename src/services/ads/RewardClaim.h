#pragma once

#include "services/ads/AdsManager.h"

/// The two ways to take a reward: as it is, or multiplied for a watched ad. `ClaimButtons` gives it its look.
class RewardClaim : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdPlacementName placementName MEMBER placementName REQUIRED)
    Q_PROPERTY(QQuickItem* multiplierText MEMBER multiplierText REQUIRED)

public:
    using Payout = std::function<void(int multiplier)>;

    /// Whichever way it is claimed, and however often the player taps, an offer is paid out once.
    void Offer(Payout payout);

    Q_INVOKABLE void Button_Claim();
    Q_INVOKABLE void Button_ClaimAd();

private:
    bool CanClaim() const;

    AdPlacementName placementName = AdPlacementName::WinPageReward;
    QQuickItem* multiplierText = nullptr;
    /// Shared with an ad that is playing, so that the ad pays the offer it was watched for. Empty once paid.
    std::shared_ptr<Payout> offer;
};
