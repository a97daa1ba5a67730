/*
 * Carries one tile from pick-up to rest. The constructor locks input and lifts the tile, Follow
 * moves it and marks the target under it, and Drop or Cancel ends the drag. Each ending hands the
 * unlock action to the flight of the dragged tile, so input stays locked until that action is run.
 */
#include "gameplay/crossmath/CrossMathDrag.h"

#include "framework/utility/Rects.h"
#include "gameplay/crossmath/CrossMathBoard.h"
#include "gameplay/crossmath/CrossMathPocket.h"

namespace {

/// Shorter than the dropped tile's flight, so both rest by the time input is unlocked.
constexpr Seconds DisplacedFlightTime = 0.2;

} // namespace

CrossMathDrag::CrossMathDrag(CrossMathCell& cell, ICrossMathManager& manager)
    : cell(cell),
      board(manager.Board()),
      pocket(manager.Pocket()),
      unlockInput(manager.LockInput()),
      initialCellContainer(board.ContainerByPosition(cell.CurrentPosition())) {
    board.LiftCell(cell);
    cell.UpdateCellStatus(CrossMathCellState::Undefined);
    cell.setSize({board.BoardCellSize(), board.BoardCellSize()});
    cell.setScale(board.BoardCellScale());
    cell.SetWorldPosition(cell.WorldPosition() + Lift());
    // Gathered once for the whole drag, so Follow only compares rectangles.
    availableOverlapItems = board.AvailableOverlappingElements();
}

void CrossMathDrag::Follow(QPointF finger) {
    cell.SetWorldPosition(finger + Lift());
    Hover(GetOverlapSlot());
}

void CrossMathDrag::Drop() {
    if (!overlapContainer) return pocket.MoveCellToPocket(cell, unlockInput);

    // The target may be a tile and not a slot, so the slot is found by position. This must precede
    // the next line, which sets the target to null.
    CrossMathCellContainer& slot = *board.ContainerByPosition(overlapContainer->CurrentPosition());
    Hover(nullptr);
    pocket.RemoveCellFromPocket(cell);
    // The occupant has to leave before the dragged tile takes over its slot.
    if (CrossMathCell* other = slot.Occupant()) Displace(*other);
    board.PlaceCell(cell, slot, unlockInput);
}

void CrossMathDrag::Cancel() {
    Hover(nullptr);
    if (initialCellContainer) {
        board.FlyToSlot(cell, *initialCellContainer, unlockInput);
    } else {
        pocket.MoveCellToPocket(cell, unlockInput);
    }
}

QPointF CrossMathDrag::Lift() const {
    return {0, initialCellContainer ? DragOyDistanceFromBoard : DragOyDistanceFromPocket};
}

ICrossMathOverlap* CrossMathDrag::GetOverlapSlot() const {
    return RectOverlap::GetRectByOverlapArea(availableOverlapItems, &cell, &ICrossMathOverlap::Rect);
}

void CrossMathDrag::Hover(ICrossMathOverlap* target) {
    if (target == overlapContainer) return;
    if (overlapContainer) overlapContainer->UpdatePreviewColor(false);
    overlapContainer = target;
    if (overlapContainer) overlapContainer->UpdatePreviewColor(true);
}

void CrossMathDrag::Displace(CrossMathCell& other) {
    if (initialCellContainer) {
        // The empty action leaves the unlocking to the dragged tile, whose flight is the longer
        // one.
        board.PlaceCell(other, *initialCellContainer, {}, DisplacedFlightTime);
    } else {
        pocket.MoveCellToPocket(other);
    }
}
