#pragma once

#include "support/TestGame.h"

/// The lines of the current puzzle's solution.
QStringList CalculationSolution();

/// Taps the tile, the operator and the tile of a line such as "12 x 5". No time passes after the last tap.
void BeginCalculation(TestGame& game, const QString& line);
/// The same, and then waits for the tile to land.
void PlayCalculation(TestGame& game, const QString& line);

/// Takes back the moves played so far, and plays the solution up to the win page.
void SolveInteractiveCalculation(TestGame& game);
