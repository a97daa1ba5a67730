/*
 * Picks the player for the current category and hands the game to it, so that a test can solve a
 * puzzle without knowing its mode. The four categories answered with digits share one player.
 */
#include "support/PuzzlePlayer.h"

#include "support/CrossMathPlayer.h"
#include "support/InteractiveCalculationPlayer.h"
#include "support/NumbersSumPlayer.h"
#include "support/NumericalPlayer.h"
#include "support/SticksPlayer.h"

void SolvePuzzle(TestGame& game) {
    switch (GameManager::Instance().Category()) {
        case PuzzleCategory::Sticks: return SolveSticks(game);
        case PuzzleCategory::CrossMath: return SolveCrossMath(game);
        case PuzzleCategory::NumbersSum: return SolveNumbersSum(game);
        case PuzzleCategory::InteractiveCalculation: return SolveInteractiveCalculation(game);
        case PuzzleCategory::Calculation:
        case PuzzleCategory::Series:
        case PuzzleCategory::SpecialPuzzles:
        case PuzzleCategory::NumericalPatterns: return SolveNumerical(game);
        // Leaves the switch for the throw below, so a test that gets here fails with the
        // category's name instead of going on unsolved.
        case PuzzleCategory::NumbersMatch: break;
    }
    throw std::logic_error("No puzzle is played in " +
                           NameOf(GameManager::Instance().Category()).toStdString());
}
