#pragma once

#include "engine/Node.h"
#include "framework/puzzle/GameEnums.h"
#include "services/ads/RewardClaim.h"

/// The coins of a first solve without a skip: taken as they are, or multiplied for a watched ad.
class ComponentWinCoins : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* coinsText MEMBER coinsText REQUIRED)
    Q_PROPERTY(RewardClaim* claim MEMBER claim REQUIRED)

public:
    /// Offers the coins that the wallet owes for the solve. `completeCallback` runs once they are paid and
    /// the block has gone.
    void Initialise(int reward, Action completeCallback);

private:
    void Pay(int multiplier);
    void AnimateDisable();

    int winCoinsReward = 0;
    Action clickCallback;
    QQuickItem* coinsText = nullptr;
    RewardClaim* claim = nullptr;
};

/// How far the month of a daily puzzle has come: its trophy, and a bar that fills to the days completed.
class ComponentDailyPuzzleCompleted : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* trophyImage MEMBER trophyImage REQUIRED)
    Q_PROPERTY(QQuickItem* monthText MEMBER monthText REQUIRED)
    Q_PROPERTY(QQuickItem* fillImage MEMBER fillImage REQUIRED)
    Q_PROPERTY(QQuickItem* monthProgressText MEMBER monthProgressText REQUIRED)

public:
    /// Even on the first day of a month the bar rises this far, so that there is something to see.
    static constexpr double MinimumFill = 0.2;

    /// `callback` runs once the bar has filled and the block has gone.
    void Initialise(Action callback, bool fadeEntryAnimation);

private:
    void AnimateTrophy(double from, double to, Action callback, bool fadeEntryAnimation);
    void SetFill(double fill);

    QQuickItem* trophyImage = nullptr;
    QQuickItem* monthText = nullptr;
    QQuickItem* fillImage = nullptr;
    QQuickItem* monthProgressText = nullptr;
    /// The bar's tween; the fade-in's is the next one.
    int _animationId = 2313;
};

/// What the solve brought: the points won, the points in all, the difficulty and the challenges.
class ComponentNewPuzzleCompleted : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* topText MEMBER topText REQUIRED)
    Q_PROPERTY(QStringList puzzleCompletedLocalizedTexts MEMBER puzzleCompletedLocalizedTexts REQUIRED)
    Q_PROPERTY(QStringList puzzleCompletedSkipUsedLocalizedTexts MEMBER puzzleCompletedSkipUsedLocalizedTexts
                   REQUIRED)
    Q_PROPERTY(QQuickItem* wonPointsText MEMBER wonPointsText REQUIRED)
    Q_PROPERTY(QQuickItem* totalPointsText MEMBER totalPointsText REQUIRED)
    Q_PROPERTY(QQuickItem* challengesRow MEMBER challengesRow REQUIRED)
    Q_PROPERTY(QQuickItem* challengesProgressText MEMBER challengesProgressText REQUIRED)
    Q_PROPERTY(QQuickItem* challengesBadge MEMBER challengesBadge REQUIRED)
    Q_PROPERTY(QQuickItem* challengesBadgeText MEMBER challengesBadgeText REQUIRED)
    Q_PROPERTY(QQuickItem* challengesButtonText MEMBER challengesButtonText REQUIRED)
    Q_PROPERTY(QString claimLabel MEMBER claimLabel REQUIRED)
    Q_PROPERTY(QString previewLabel MEMBER previewLabel REQUIRED)

public:
    void Initialise(PuzzleDifficulty difficulty, bool skipUsed, bool fadeEntryAnimation);
    /// The challenges button below reads from it too, so this is done on every showing of the page.
    void ShowChallenges();

private:
    QQuickItem* topText = nullptr;
    QStringList puzzleCompletedLocalizedTexts;
    QStringList puzzleCompletedSkipUsedLocalizedTexts;
    QQuickItem* wonPointsText = nullptr;
    QQuickItem* totalPointsText = nullptr;
    QQuickItem* challengesRow = nullptr;
    QQuickItem* challengesProgressText = nullptr;
    QQuickItem* challengesBadge = nullptr;
    QQuickItem* challengesBadgeText = nullptr;
    QQuickItem* challengesButtonText = nullptr;
    QString claimLabel;
    QString previewLabel;
};

/// Follows the last level of a category when it was played again: a headline, and nothing to win.
class ComponentLevelsCompleted : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* topText MEMBER topText REQUIRED)
    Q_PROPERTY(QStringList puzzleCompletedLocalizedTexts MEMBER puzzleCompletedLocalizedTexts REQUIRED)

public:
    void Initialise();

private:
    QQuickItem* topText = nullptr;
    QStringList puzzleCompletedLocalizedTexts;
};
