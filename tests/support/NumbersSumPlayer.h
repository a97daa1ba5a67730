#pragma once

#include "gameplay/numberssum/NumbersSumPuzzleSo.h"
#include "support/TestGame.h"

/// The cell on screen that shows the digit.
QQuickItem* SumDigitOf(const TestGame& game, const NumbersSumCellPtr& digit);

/// Takes the tool that gives the status, unless it is in hand, and presses the digit. No time passes after.
void MarkSumDigit(TestGame& game, const NumbersSumCellPtr& digit, NumbersSumCellDisplayStatus status);

/// Gives each of the digits its status in the solution. No time passes after the last.
void SettleSumDigits(TestGame& game, NumbersSumCells digits);

/// Solves the puzzle on screen, and waits for the game to react.
void SolveNumbersSum(TestGame& game);
