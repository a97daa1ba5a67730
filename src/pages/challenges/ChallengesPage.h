#pragma once

#include "framework/player/ChallengeBoard.h"
#include "pages/challenges/ChallengeEntry.h"
#include "services/ads/RewardClaim.h"
#include "shell/navigation/PageData.h"
#include "shell/popups/PopupData.h"

/// The challenge slots, one row each, with the most rewarding first. A claimed challenge pays through the
/// reward popup.
class ChallengesPage : public PageData, public ChallengeBoard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ChallengeDataSo> challengesData READ ChallengesData)

public:
    /// The reward of the last claim.
    int CurrentReward() const { return coinsReward; }
    /// The slot of the last claim. It is marked claimed for good only when its reward is paid.
    ChallengeDataSo* ClaimedSlot() const { return claimedSlot; }

protected:
    void StartInit() override;
    void OnActivated() override;
    void ApplicationPause(bool isPaused) override;
    void ApplicationQuit() override;

    QList<ChallengeStatus> Statuses() const override;

private:
    QQmlListProperty<ChallengeDataSo> ChallengesData() { return {this, &challengesData}; }
    bool OnChallengeClaimed(ChallengeDataSo& slot);
    void OrderEntries();

    int coinsReward = 0;
    ChallengeDataSo* claimedSlot = nullptr;
    QList<ChallengeEntry*> challengeEntries;
    QList<ChallengeDataSo*> challengesData;
};

/// Pays the reward of the challenge just claimed, as it is or multiplied for an ad. It has no close control,
/// for closing it would throw the reward away.
class ChallengesPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChallengesPage* challengesPage MEMBER challengesPage REQUIRED)
    Q_PROPERTY(QQuickItem* rewardTextValue MEMBER rewardTextValue REQUIRED)
    Q_PROPERTY(RewardClaim* claim MEMBER claim REQUIRED)

protected:
    void OnActivated() override;

private:
    ChallengesPage* challengesPage = nullptr;
    QQuickItem* rewardTextValue = nullptr;
    RewardClaim* claim = nullptr;
    int currentReward = 0;
};
