#pragma once

#include "support/TestGame.h"

/// Solves the puzzle on the play page, whichever mode it is in, up to the win page.
void SolvePuzzle(TestGame& game);
