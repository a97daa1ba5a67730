/*
 * Fills the grid from the record, moves tiles between slots, drag layer and pocket, and rates them
 * by the lines they lie on. A move lifts the tile, writes its new position to the record, flies it
 * and seats it on landing. The list of board tiles holds only seated ones, and ratings are based
 * on that list, so a tile in the air counts for no equation. Lifting and landing both rate the
 * affected lines again.
 */
#include "gameplay/crossmath/CrossMathBoard.h"

#include "engine/Scene.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/Rects.h"
#include "gameplay/crossmath/CrossMathLayout.h"
#include "gameplay/crossmath/CrossMathPocket.h"

using ListExtensions::FirstWith;

namespace {

/// The share of a drop target that must be in view.
constexpr double VisibilityThreshold = 0.1;
/// Keeps the outer cells clear of the clipped edge.
constexpr double ExtraMaskOffset = 2;

// A tile in a false equation may be right itself while its neighbour is wrong, so its position is
// compared with its home as well.
bool IsMisplaced(const CrossMathCell* cell) {
    return cell->Data().IsInteractable() && cell->CellState() == CrossMathCellState::InWrongEquation &&
           cell->CurrentPosition() != cell->Data().CorrectIndex();
}

} // namespace

bool CrossMathBoard::AnyWrongCellsInBoard() const {
    return std::ranges::any_of(boardCells, [](const CrossMathCell* cell) {
        return cell->CellState() != CrossMathCellState::InCorrectEquation;
    });
}

CrossMathCell* CrossMathBoard::CellAt(QPoint position) const {
    return FirstWith(boardCells, &CrossMathCell::CurrentPosition, position);
}

CrossMathCellContainer* CrossMathBoard::ContainerByPosition(QPoint position) const {
    return FirstWith(cellContainers, &CrossMathCellContainer::CurrentPosition, position);
}

CrossMathCellContainer* CrossMathBoard::SelectedCellContainer() const {
    return FirstWith(cellContainers, &CrossMathCellContainer::IsSelected, true);
}

CrossMathCell* CrossMathBoard::WrongPlacedInteractableCell() const {
    return FirstWith(boardCells, IsMisplaced, true);
}

QList<ICrossMathOverlap*> CrossMathBoard::AvailableOverlappingElements() const {
    QList<ICrossMathOverlap*> targets;
    for (CrossMathCellContainer* slot : cellContainers) {
        // An occupied slot is left out because the tile in it, if movable, is offered as a target
        // below.
        if (!slot->IsOccupied()) targets.append(slot);
    }
    for (CrossMathCell* cell : boardCells) {
        if (cell->Data().IsInteractable()) targets.append(cell);
    }
    targets.removeIf([this](const ICrossMathOverlap* target) {
        return !RectVisibility::IsRectVisibleInParent(target->Rect(), this, VisibilityThreshold);
    });
    return targets;
}

void CrossMathBoard::LiftCell(CrossMathCell& cell) {
    // In its slot the tile has scale 1 and inherits the board's zoom, which the drag layer does
    // not pass on. At zoom 1.5 it therefore gets scale 1.5 and looks the same size. The test must
    // precede the removal, after which it would fail.
    if (boardCells.contains(&cell)) cell.setScale(BoardCellScale());
    RemoveCellFromBoard(cell);
    cell.MoveUnder(dragLayer);
}

void CrossMathBoard::PlaceCell(CrossMathCell& cell, CrossMathCellContainer& slot, Action then,
                               Seconds duration) {
    // Lifting comes before the new position is written: the removal rates the lines through the
    // tile's current position, and that must still be the old one.
    LiftCell(cell);
    cell.Data().UpdatePosition(slot.CurrentPosition());
    // The move names the tile by its home position, the key by which UndoHistoryMove finds it
    // again.
    if (cell.Data().IsInteractable()) puzzle->HistoryMoves().append({cell.Data().CorrectIndex()});
    FlyToSlot(cell, slot, std::move(then), duration);
}

void CrossMathBoard::FlyToSlot(CrossMathCell& cell, CrossMathCellContainer& slot, Action then,
                               Seconds duration) {
    // The flight ends at the board's zoom, since the tile is still in the drag layer. Seating then
    // resets the scale to 1 under the zoomed slot.
    cell.Fly(cell.AnchoredPositionOver(&slot), cellSize, BoardCellScale(), duration,
             [this, &cell, &slot, then] {
                 AddCellToBoard(cell, slot);
                 RunIfSet(then);
             });
}

void CrossMathBoard::RemoveCellFromBoard(CrossMathCell& cell) {
    // The tile leaves the list first, so the lines are rated without it. For a tile that is not on
    // the board nothing happens.
    if (boardCells.removeOne(&cell)) UpdateAffectedLines(cell.CurrentPosition());
}

void CrossMathBoard::UndoHistoryMove() {
    // Before the board is populated, every move would seem stale and be thrown away.
    if (cellContainers.isEmpty() || !manager->CanPerformInteractions()) return;

    const auto nameOf = [](const CrossMathCell* cell) { return cell->Data().CorrectIndex(); };
    QList<CrossMathHistoryMove>& history = puzzle->HistoryMoves();
    // Moves whose tile is no longer on the board are dropped on the way. If A and then B were
    // placed and B is already back in the pocket, one undo discards B's entry and returns A.
    while (!history.isEmpty()) {
        CrossMathCell* cell = FirstWith(boardCells, nameOf, history.takeLast().correctCellPosition);
        if (cell && cell->Data().IsInteractable()) {
            return manager->Pocket().MoveCellToPocket(*cell, manager->LockInput());
        }
    }
}

void CrossMathBoard::Populate() {
    // The offset of 2 leaves the layout 4 less in width and 8 less in height.
    const QSizeF area = cellsContainerRect->size() - QSizeF(2, 4) * ExtraMaskOffset;
    const auto layout = CrossMathLayout::OfBoard(area, puzzle->GridSize(), distanceBetweenCells);
    cellSize = layout.cellSize;

    for (QPoint position : puzzle->GridIndexes()) {
        auto* slot = stock.Take<CrossMathCellContainer>(cellContainerTemplate, cellsContainerRect);
        slot->Initialise(position, cellSize, layout.PositionOf(position), *manager);
        cellContainers.append(slot);

        if (const CrossMathCellPtr data =
                FirstWith(puzzle->Cells(), &CrossMathCellData::CurrentIndex, position)) {
            auto* cell = stock.Take<CrossMathCell>(cellTemplate, slot);
            cell->Initialise(data, cellSize, *manager);
            Seat(*cell, *slot);
        }
    }
    // Rating waits until all tiles are seated, because a rating looks up the other tiles of a
    // line. Seating directly also avoids raising the landing event for tiles that were there from
    // the start.
    for (CrossMathCell* cell : boardCells) SetCellStatus(*cell);
    onPopulated.Raise();
}

QList<ItemStock::Kind> CrossMathBoard::ItemsNeeded() const {
    const auto onBoard = std::ranges::count_if(puzzle->Cells(), std::not_fn(&CrossMathCellData::InPocket));
    return {{cellContainerTemplate, puzzle->GridIndexes().size()}, {cellTemplate, onBoard}};
}

void CrossMathBoard::Clear() {
    // Tiles are children of their slots, so they are taken out before the slots are put aside.
    for (CrossMathCell* cell : std::exchange(boardCells, {})) stock.PutAside(cellTemplate, cell);
    for (CrossMathCellContainer* slot : std::exchange(cellContainers, {})) {
        // Slots are used again for the next puzzle and must not bring an old selection or
        // highlight with them.
        slot->DisableSelection();
        slot->UpdatePreviewColor(false);
        stock.PutAside(cellContainerTemplate, slot);
    }
    Scene::DestroyChildren(cellsContainerRect);
    // A tile still in the air is in neither list, so it is removed here.
    Scene::DestroyChildren(dragLayer);
}

void CrossMathBoard::AddCellToBoard(CrossMathCell& cell, CrossMathCellContainer& slot) {
    Seat(cell, slot);
    // The tile must be seated before the lines are rated, and rated before the event passes its
    // state on.
    UpdateAffectedLines(slot.CurrentPosition());
    OnCellAddedToBoard.Raise(cell.CellState());
}

void CrossMathBoard::Seat(CrossMathCell& cell, CrossMathCellContainer& slot) {
    cell.MoveUnder(&slot);
    cell.SetAnchoredPosition({0, 0});
    cell.setScale(1);
    slot.DisableSelection();
    boardCells.append(&cell);
}

void CrossMathBoard::UpdateAffectedLines(QPoint position) {
    for (const CrossMathLineEquation& line : puzzle->LineEquations()) {
        if (!line.Contains(position)) continue;
        for (CrossMathCell* cell : boardCells) {
            // One tile can make or break a whole equation, so the other tiles of the line are
            // rated too.
            if (line.Contains(cell->CurrentPosition())) SetCellStatus(*cell);
        }
    }
}

void CrossMathBoard::SetCellStatus(CrossMathCell& cell) const {
    // The lookup goes through the seated tiles and not the record, which already gives a flying
    // tile its new position.
    const auto dataAt = [this](QPoint position) {
        const CrossMathCell* found = CellAt(position);
        return found ? &found->Data() : nullptr;
    };
    cell.UpdateCellStatus(CrossMathRating::RateCell(cell.Data(), puzzle->LineEquations(), dataAt));
}
