#pragma once

#include "support/TestGame.h"

// Plays the matchstick board that is on screen.

/// A slot, by its character in the equation and its place in that character.
struct StickPlace {
    int entry;
    int place;
};

struct StickMove {
    StickPlace from;
    StickPlace to;
};

/// The equation as the board shows it now.
QString SticksEquation(const TestGame& game);
/// The moves that lead from the board as it stands to a solution of its level.
QList<StickMove> SolvingMoves(const TestGame& game);

/// Where a finger picks up the stick of a slot, and where it must be to drop one there.
QPointF GripOf(const TestGame& game, StickPlace slot);
QPointF AimAt(const TestGame& game, StickPlace slot);

/// Picks the stick up and carries it over its target, without letting go.
void CarryStick(TestGame& game, StickMove move);
/// Returns as soon as the stick has landed.
void MoveStick(TestGame& game, StickMove move);

/// Solves the level, and waits for the win page or, in a replay, for the next level.
void SolveSticks(TestGame& game);
