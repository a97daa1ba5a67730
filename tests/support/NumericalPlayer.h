#pragma once

#include "support/TestGame.h"

inline const QList<PuzzleCategory> NumericalCategories{PuzzleCategory::Calculation, PuzzleCategory::Series,
                                                       PuzzleCategory::SpecialPuzzles,
                                                       PuzzleCategory::NumericalPatterns};

/// Taps the digit keys, and waits for the check key to arrive.
void TypeAnswer(TestGame& game, const QString& digits);

/// Types the answer of the puzzle in play and has it checked.
void SolveNumerical(TestGame& game);

/// The texts of the slots on screen, in slot order and with their markup.
QStringList ShownEntries(const TestGame& game);
