#pragma once

#include <QDateTime>

#include "economy/Prices.h"
#include "framework/Singleton.h"

/// The one place where the game's coin amounts live, and the judge of whether the daily reward or the
/// request for a rating follows a puzzle. Without arguments, an amount is the current puzzle's.
class MonetizationManager : public Singleton<MonetizationManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int hintDefaultValue MEMBER hintDefaultValue)
    Q_PROPERTY(int solutionDefaultValue MEMBER solutionDefaultValue)
    Q_PROPERTY(int skipDefaultValue MEMBER skipDefaultValue)
    Q_PROPERTY(int adCoinsReward MEMBER adCoinsReward)
    Q_PROPERTY(int adRewardMultiplier MEMBER adRewardMultiplier)
    Q_PROPERTY(int shareCoinsReward MEMBER shareCoinsReward)
    Q_PROPERTY(int socialMediaCoinsReward MEMBER socialMediaCoinsReward)
    Q_PROPERTY(int defaultWinReward MEMBER defaultWinReward)
    /// First-solve coins of every category, by the name of the `PuzzleDifficulty`.
    Q_PROPERTY(QVariantMap defaultWinRewards READ DefaultWinRewards WRITE SetDefaultWinRewards)
    Q_PROPERTY(float priceReduction MEMBER priceReduction)
    Q_PROPERTY(int rateUsMinPuzzlesRequired MEMBER rateUsMinPuzzlesRequired)
    Q_PROPERTY(int rateUsIncreaseTarget MEMBER rateUsIncreaseTarget)
    Q_PROPERTY(int rateUsDaysDelay MEMBER rateUsDaysDelay)
    Q_PROPERTY(int dailyRewardCoins MEMBER dailyRewardCoins)
    Q_PROPERTY(int dailyRewardRouletteSpins MEMBER dailyRewardRouletteSpins)
    Q_PROPERTY(int dailyRewardBonusMultiplier MEMBER dailyRewardBonusMultiplier)
    Q_PROPERTY(int dailyRewardHoursInterval MEMBER dailyRewardHoursInterval)
    Q_PROPERTY(int dailyRewardMinPuzzlesRequired MEMBER dailyRewardMinPuzzlesRequired)

public:
    int HintPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const;
    int HintPrice() const;
    int SolutionPrice() const;
    int SkipPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const;
    int SkipPrice() const;

    /// For a first solve without a skip.
    int WinReward() const;
    int AdCoinsReward() const { return adCoinsReward; }
    int AdRewardMultiplier() const { return adRewardMultiplier; }
    int ShareCoinsReward() const { return shareCoinsReward; }
    int SocialMediaCoinsReward() const { return socialMediaCoinsReward; }

    int DailyRewardCoins() const { return dailyRewardCoins * dailyRewardBonusMultiplier; }
    int DailyRewardSpins() const { return dailyRewardRouletteSpins * dailyRewardBonusMultiplier; }
    /// Stands for a reward that was never claimed.
    static inline const QDateTime NeverClaimed{QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
    /// The last claim in UTC, or `NeverClaimed`.
    QDateTime DailyRewardClaimedDate() const;

    /// The request counts from the moment it is shown, rated or not.
    void SaveRateUsShowed();
    /// From 0 for one star to 4 for five.
    void RateStar(int starIndex);
    void SaveDailyRewardGiven();

protected:
    void OnActivated() override;
    void Setup() override;

private:
    QVariantMap DefaultWinRewards() const;
    void SetDefaultWinRewards(const QVariantMap& rewards);
    void OnPuzzleDisplayed();
    bool CanShowDailyReward();
    bool CanShowRateUs() const;
    void LoadDailyRewardData();
    void LoadRateUsData();

    int hintDefaultValue = 75;
    QList<CoinsPriceData> customHintPrices;
    int solutionDefaultValue = 100;
    QList<CoinsPriceData> customSolutionPrices;
    int skipDefaultValue = 50;
    QList<CoinsPriceData> customSkipPrices;
    CoinsPriceData defaultSkipPrices;
    int adCoinsReward = 25;
    int adRewardMultiplier = 3;
    int shareCoinsReward = 50;
    int socialMediaCoinsReward = 50;
    int defaultWinReward = 10;
    QList<CoinsPriceData> customWinRewards;
    CoinsPriceData defaultWinRewards;
    /// The percentage taken off every hint, solution and skip.
    float priceReduction = 50;

    bool fiveStarsGiven = false;
    /// The solved puzzles that the player must reach before being asked again.
    int currentRateUsTarget = 0;
    int rateUsMinPuzzlesRequired = 5;
    /// Solved puzzles added to the target for each star short of five.
    int rateUsIncreaseTarget = 15;
    int rateUsDaysDelay = 3;
    QString rateUsShowedDate;
    int dailyRewardCoins = 25;
    int dailyRewardRouletteSpins = 1;
    int dailyRewardBonusMultiplier = 2;
    int dailyRewardHoursInterval = 24;
    QString dailyRewardClaimedDate;
    int dailyRewardMinPuzzlesRequired = 1;
};
