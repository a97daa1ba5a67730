#pragma once

#include "gameplay/numberssum/NumbersSumPuzzleSo.h"

SCENE_ENUM(NumbersSumMainCellState, Default, Correct, Wrong);

/// What the targets ask for and how they are met. A line is the digits of one column or of one row.
namespace NumbersSumRules {

NumbersSumCells Column(const NumbersSumPuzzleSo& puzzle, int x);
NumbersSumCells Row(const NumbersSumPuzzleSo& puzzle, int y);

int TargetOf(const NumbersSumCells& line);

/// Wrong once the kept digits pass the target or too few are left to reach it. Correct when every digit is
/// decided and the sum is met, whether or not in the way of the puzzle's own solution.
NumbersSumMainCellState Rate(const NumbersSumCells& line);

bool IsSolved(const NumbersSumPuzzleSo& puzzle);

/// A random undecided digit, or else a mistake in a wrong line. None on a solved board.
NumbersSumCellPtr HintCandidate(const NumbersSumPuzzleSo& puzzle);

} // namespace NumbersSumRules
