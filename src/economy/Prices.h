#pragma once

#include <QList>
#include <optional>

#include "framework/puzzle/GameEnums.h"

struct DifficultyPrice {
    QList<PuzzleDifficulty> difficulties;
    int coinsPrice = 0;
};

/// Amounts by difficulty, for some categories.
struct CoinsPriceData {
    std::optional<int> Price(PuzzleDifficulty difficulty) const;

    QList<PuzzleCategory> availableCategories;
    QList<DifficultyPrice> difficultyPrices;
};

/// One kind of amount, such as the price of a hint, for every category and difficulty.
struct AmountTable {
    int AmountFor(PuzzleCategory category, PuzzleDifficulty difficulty) const;

    int defaultValue = 0;
    /// Only the first entry that lists a category counts for it.
    QList<CoinsPriceData> customAmounts;
    /// For every category, whichever it lists.
    CoinsPriceData defaultAmounts;
};

/// A price less a percentage, with halves rounded to the even number.
int ReducedPrice(int basePrice, float priceReduction);
