#pragma once

#include "economy/Prices.h"
#include "framework/Singleton.h"

/// The one place where the game's coin amounts live. Without arguments, an amount is the current puzzle's.
class MonetizationManager : public Singleton<MonetizationManager> {
    Q_OBJECT
    QML_ELEMENT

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

private:
    AmountTable hintPrices{.defaultValue = 75};
    AmountTable solutionPrices{.defaultValue = 100};
    AmountTable skipPrices{.defaultValue = 50};
    AmountTable winRewards{.defaultValue = 10};
    int adCoinsReward = 25;
    int adRewardMultiplier = 3;
    int shareCoinsReward = 50;
    int socialMediaCoinsReward = 50;
    /// The percentage taken off every hint, solution and skip.
    float priceReduction = 50;
};
