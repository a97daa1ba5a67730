#pragma once

#include "pages/challenges/ChallengeDataSo.h"
#include "shell/widgets/CustomClickAnimation.h"

/// The row of one challenge slot: what it asks, how far the player is, and the button that claims it.
class ChallengeEntry : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* claimedIcon MEMBER claimedIcon REQUIRED)
    Q_PROPERTY(QQuickItem* coinsObject MEMBER coinsObject REQUIRED)
    Q_PROPERTY(QQuickItem* coinsValueText MEMBER coinsValueText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* progressObject MEMBER progressObject REQUIRED)
    Q_PROPERTY(QQuickItem* progressText MEMBER progressText REQUIRED)
    /// Anything with a `fill` from 0 to 1.
    Q_PROPERTY(QQuickItem* progressFill MEMBER progressFill REQUIRED)
    Q_PROPERTY(QQuickItem* completedObject MEMBER completedObject REQUIRED)
    Q_PROPERTY(CustomClickAnimation* claimButton MEMBER claimButton REQUIRED)

public:
    /// Answers whether the claim went ahead, for the row to mark it claimed.
    using Claim = std::function<bool(ChallengeDataSo& slot)>;

    void LoadData(ChallengeDataSo* slot, Claim onClaim);
    /// Takes up the slot's progress.
    void Refresh();

    ChallengeStatus Status() const { return status; }
    double ProgressValue() const { return challengeData->ProgressValue(); }

protected:
    void OnActivated() override;

private:
    void ClaimChallenge();
    void ShowClaimed();

    QQuickItem* claimedIcon = nullptr;
    QQuickItem* coinsObject = nullptr;
    QQuickItem* coinsValueText = nullptr;
    QQuickItem* descriptionText = nullptr;
    QQuickItem* progressObject = nullptr;
    QQuickItem* progressText = nullptr;
    QQuickItem* progressFill = nullptr;
    QQuickItem* completedObject = nullptr;
    CustomClickAnimation* claimButton = nullptr;

    ChallengeDataSo* challengeData = nullptr;
    Claim onClaim;
    ChallengeStatus status = ChallengeStatus::InProgress;
};
