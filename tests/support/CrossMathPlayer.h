#pragma once

#include "gameplay/crossmath/CrossMathBoard.h"
#include "support/TestGame.h"

/// Fills the pocket's tiles into their own blanks, by turns dragging and tapping, and waits for the win page.
void SolveCrossMath(TestGame& game);

/// The tiles that lie in the pocket, in reading order.
QList<CrossMathCell*> PocketTiles();
CrossMathCellContainer* SlotAt(QPoint position);

/// Picks a tile up and holds it over a slot.
void HoldTileOver(TestGame& game, const CrossMathCell* tile, QPoint position);
/// Also lets go, and waits for the game to react.
void DragTile(TestGame& game, const CrossMathCell* tile, QPoint position);
