/*
 * Looks up a coin amount from the most specific table to the most general, and takes percentages
 * off prices.
 */
#include "economy/Prices.h"

#include <cmath>

std::optional<int> CoinsPriceData::Price(PuzzleDifficulty difficulty) const {
    for (const DifficultyPrice& entry : difficultyPrices) {
        if (entry.difficulties.contains(difficulty)) return entry.coinsPrice;
    }
    return std::nullopt;
}

int AmountTable::AmountFor(PuzzleCategory category, PuzzleDifficulty difficulty) const {
    const auto custom = std::ranges::find_if(customAmounts, [category](const CoinsPriceData& entry) {
        return entry.availableCategories.contains(category);
    });
    // Also used when the category has its own entry but that entry leaves out this difficulty.
    const int fallback = defaultAmounts.Price(difficulty).value_or(defaultValue);
    return custom == customAmounts.end() ? fallback : custom->Price(difficulty).value_or(fallback);
}

int ReducedPrice(int basePrice, float priceReduction) {
    const float factor = 1 + priceReduction / -100;
    // Halves go to the even number: at 50 percent off, 25 gives 12 and 75 gives 38.
    return static_cast<int>(std::nearbyint(factor * static_cast<float>(basePrice)));
}
