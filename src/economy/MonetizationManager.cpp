#include "economy/MonetizationManager.h"

#include "framework/puzzle/GameManager.h"

namespace {

PuzzleCategory CurrentCategory() { return GameManager::Instance().Category(); }

PuzzleDifficulty CurrentDifficulty() { return GameManager::Instance().Difficulty(); }

} // namespace

int MonetizationManager::HintPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const {
    return ReducedPrice(hintPrices.AmountFor(category, difficulty), priceReduction);
}

int MonetizationManager::HintPrice() const { return HintPrice(CurrentCategory(), CurrentDifficulty()); }

int MonetizationManager::SolutionPrice() const {
    return ReducedPrice(solutionPrices.AmountFor(CurrentCategory(), CurrentDifficulty()), priceReduction);
}

int MonetizationManager::SkipPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const {
    return ReducedPrice(skipPrices.AmountFor(category, difficulty), priceReduction);
}

int MonetizationManager::SkipPrice() const { return SkipPrice(CurrentCategory(), CurrentDifficulty()); }

int MonetizationManager::WinReward() const {
    return winRewards.AmountFor(CurrentCategory(), CurrentDifficulty());
}
