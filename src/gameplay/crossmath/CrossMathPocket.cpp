/*
 * Keeps the unplaced tiles in a list of descending value and lays them out again whenever one
 * joins or leaves. Populate builds that list from the puzzle's own cell records, and Clear gives
 * the tiles back to the stock. A move between pocket and board goes through the board's LiftCell
 * and PlaceCell, while the tile's record is updated here for the pocket and for hints. UseHint
 * combines these moves.
 */
#include "gameplay/crossmath/CrossMathPocket.h"

#include "engine/Scene.h"
#include "gameplay/crossmath/CrossMathBoard.h"

CrossMathCell* CrossMathPocket::HintCandidate() const {
    // The list is sorted, so the first tile has the highest value: of 12, 5 and 3, the hint takes
    // 12.
    return pocketCells.isEmpty() ? manager->Board().WrongPlacedInteractableCell() : pocketCells.first();
}

void CrossMathPocket::UseHint() {
    CrossMathCell* cell = HintCandidate();
    if (!cell) return;

    CrossMathBoard& board = manager->Board();
    CrossMathCellContainer& slot = *board.ContainerByPosition(cell->Data().CorrectIndex());
    // The slot is emptied first, since a hinted cell becomes fixed and no other tile may share its
    // place.
    if (CrossMathCell* occupant = slot.Occupant()) MoveCellToPocket(*occupant);

    // The record still holds the old position here; the hint update below overwrites it.
    board.LiftCell(*cell);
    cell->Data().UpdateHintUsedPosition();
    cell->UpdateCellStatus(CrossMathCellState::Default);
    MoveCellToBoard(*cell, slot);
}

void CrossMathPocket::MoveCellToPocket(CrossMathCell& cell, Action callback) {
    manager->Board().LiftCell(cell);
    cell.Data().UpdatePosition(CrossMathUtils::InPocketPosition);
    cell.UpdateCellStatus(CrossMathCellState::Default);
    cell.MoveUnder(parentRect);

    // A tile that was only lifted is still listed, so it keeps its index and Arrange flies it back
    // there.
    if (!pocketCells.contains(&cell)) {
        const auto valueOf = [](const CrossMathCell* each) { return each->Data().Value(); };
        // Finds the first smaller value, so equals stay in order of arrival: a 5 joining 9, 5, 5,
        // 2 goes in at index 3.
        pocketCells.insert(std::ranges::upper_bound(pocketCells, valueOf(&cell), std::greater(), valueOf),
                           &cell);
    }
    Arrange(&cell, callback);
}

void CrossMathPocket::MoveCellToBoard(CrossMathCell& cell, CrossMathCellContainer& slot) {
    RemoveCellFromPocket(cell);
    manager->Board().PlaceCell(cell, slot, manager->LockInput());
}

void CrossMathPocket::RemoveCellFromPocket(CrossMathCell& cell) {
    if (pocketCells.removeOne(&cell)) Arrange();
}

void CrossMathPocket::Populate() {
    QList<CrossMathCellPtr> waiting = puzzle->Cells();
    // This filters a copy of the list, but its pointers are the puzzle's own, so later moves are
    // written into the puzzle.
    waiting.removeIf(std::not_fn(&CrossMathCellData::InPocket));
    if (waiting.isEmpty()) return;
    std::ranges::stable_sort(waiting, std::greater(), &CrossMathCellData::Value);

    const CrossMathLayout layout = LayoutFor(waiting.size());
    for (int index = 0; index < waiting.size(); ++index) {
        auto* cell = stock.Take<CrossMathCell>(cellTemplate, parentRect);
        cell->Initialise(waiting[index], layout.cellSize, *manager);
        cell->SetAnchoredPosition(layout.PositionOf(index));
        pocketCells.append(cell);
    }
}

QList<ItemStock::Kind> CrossMathPocket::ItemsNeeded() const {
    return {{cellTemplate, std::ranges::count_if(puzzle->Cells(), &CrossMathCellData::InPocket)}};
}

void CrossMathPocket::Clear() {
    // The list is emptied and its tiles handed over before the remaining children are destroyed.
    for (CrossMathCell* cell : std::exchange(pocketCells, {})) stock.PutAside(cellTemplate, cell);
    Scene::DestroyChildren(parentRect);
}

CrossMathLayout CrossMathPocket::LayoutFor(qsizetype count) const {
    return CrossMathLayout::OfPocket(parentRect->size(), static_cast<int>(count), minSpace, maxCellSize);
}

void CrossMathPocket::Arrange(const CrossMathCell* newcomer, const Action& onArrival) {
    if (pocketCells.isEmpty()) return;
    const CrossMathLayout layout = LayoutFor(pocketCells.size());
    for (int index = 0; index < pocketCells.size(); ++index) {
        CrossMathCell* cell = pocketCells[index];
        // All tiles fly, not just the newcomer, because the cell size and each position depend on
        // the count.
        cell->Fly(layout.PositionOf(index), layout.cellSize, 1, CrossMathCell::FlightTime,
                  cell == newcomer ? onArrival : Action());
    }
}
