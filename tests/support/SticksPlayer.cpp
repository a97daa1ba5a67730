/*
 * Solves a sticks puzzle by comparing the slots on the board with the stick pattern of each
 * character in the solution, and then dragging each surplus stick to an empty slot that needs one.
 * A drag presses the stick, glides to the target and releases; CarryStick stops before the
 * release, so a caller can look at the board in mid-drag.
 */
#include "support/SticksPlayer.h"

#include "framework/AnimationData.h"
#include "gameplay/sticks/SticksContainer.h"

namespace {

/// How far above the finger a dragged stick is seen.
constexpr QPointF Lift{0, 120};

SticksContainer* Board(const TestGame& game) {
    return qobject_cast<SticksContainer*>(game.Find("sticksBoard"));
}

QList<StickSlot*> SlotsOf(const TestGame& game, int entry) {
    return Scene::FindAll<StickSlot>(Scene::FindAll<SticksEntry>(Board(game)).at(entry));
}

} // namespace

QString SticksEquation(const TestGame& game) { return Board(game)->GetCurrentEquation(); }

// Slots are named by entry and place. If entry 0 holds a stick at place 3 that the solution lacks,
// and entry 2 needs one at place 1, the result is a single move from {0, 3} to {2, 1}.
QList<StickMove> SolvingMoves(const TestGame& game) {
    const QString solution = game.Puzzle<SticksPuzzleSo>().PossibleSolutions().first();
    QList<StickPlace> spare;
    QList<StickPlace> missing;
    for (int entry = 0; entry < solution.size(); ++entry) {
        const SticksUtil::Positions wanted = SticksUtil::GetSticksPositionsByChar(solution[entry]);
        for (int place = 0; place < wanted.size(); ++place) {
            const bool isOccupied = SlotsOf(game, entry).at(place)->IsOccupied();
            if (isOccupied != (wanted[place] == 1)) (isOccupied ? spare : missing).append({entry, place});
        }
    }

    QList<StickMove> moves;
    // Pairs are made in reading order. Each spare stick uses up one gap, so there must be at least
    // as many gaps as spare sticks.
    for (const StickPlace& from : spare) moves.append({from, missing.takeFirst()});
    return moves;
}

QPointF GripOf(const TestGame& game, StickPlace slot) {
    // Off the middle, where the two sticks of a plus lie on top of each other.
    const QRectF rect = Scene::WorldRect(SlotsOf(game, slot.entry).at(slot.place));
    // Goes a quarter of the length along the longer side: a slot 80 wide and 20 high is gripped 20
    // to the right of its centre.
    return rect.center() +
           (rect.width() > rect.height() ? QPointF(rect.width() / 4, 0) : QPointF(0, rect.height() / 4));
}

QPointF AimAt(const TestGame& game, StickPlace slot) {
    return game.CenterOf(SlotsOf(game, slot.entry).at(slot.place)) - Lift;
}

void CarryStick(TestGame& game, StickMove move) {
    game.Press(GripOf(game, move.from));
    game.GlideTo(AimAt(game, move.to));
}

void MoveStick(TestGame& game, StickMove move) {
    constexpr Seconds Moment = 0.05;
    CarryStick(game, move);
    game.Release();
    // Outlasts the stick's own animation, so the next move starts from a board at rest.
    game.Wait(AnimationData::PlayPage::StickMoveDuration + Moment);
}

void SolveSticks(TestGame& game) {
    // The moves are worked out once, from the board as it is before the first drag.
    for (const StickMove& move : SolvingMoves(game)) MoveStick(game, move);
    game.Wait(2 * TestGame::ReactionTime);
}
