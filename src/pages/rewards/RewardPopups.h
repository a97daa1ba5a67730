#pragma once

#include "services/ads/RewardClaim.h"
#include "shell/popups/ActionPopup.h"

/// The reward of the day: coins and free spins, multiplied for a watched ad, and then on to the wheel.
class DailyRewardPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* coinsRewardText MEMBER coinsRewardText REQUIRED)
    Q_PROPERTY(QQuickItem* rouletteRewardText MEMBER rouletteRewardText REQUIRED)
    Q_PROPERTY(RewardClaim* claim MEMBER claim REQUIRED)

protected:
    void OnActivated() override;

private:
    void Claim(int coins, int spins);

    QQuickItem* coinsRewardText = nullptr;
    QQuickItem* rouletteRewardText = nullptr;
    RewardClaim* claim = nullptr;
};

/// Asks for one to five stars. Fewer than four lead to the feedback popup.
class RateUsPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the five star buttons, one star first. Each has a `selected` look.
    Q_PROPERTY(QQuickItem* stars MEMBER stars REQUIRED)

protected:
    void OnActivated() override;
    void Setup() override;

private:
    void StarClicked(int index);

    QQuickItem* stars = nullptr;
    QList<CustomClickAnimation*> starButtons;
};

/// Offers to write to the makers, after a low rating.
class FeedbackContactPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

    void OnAction() override;
};
