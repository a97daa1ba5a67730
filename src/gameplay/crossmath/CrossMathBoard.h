#pragma once

#include "gameplay/crossmath/CrossMathArea.h"
#include "gameplay/crossmath/CrossMathCell.h"
#include "gameplay/crossmath/CrossMathCellContainer.h"

/// The grid of slots, seen through this item. It rates the cells that rest in them and keeps the history.
///
/// A move is written to the record as its flight begins, so a puzzle that is saved or left at any moment is
/// whole. The cell counts as on the board once it has landed.
class CrossMathBoard : public CrossMathArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellContainerTemplate MEMBER cellContainerTemplate REQUIRED)
    /// The parent of the slots and of nothing else. Its scale is the board's zoom.
    Q_PROPERTY(QQuickItem* cellsContainerRect MEMBER cellsContainerRect REQUIRED)
    /// Holds the tiles that are dragged or flying, in front of board and pocket.
    Q_PROPERTY(QQuickItem* dragLayer MEMBER dragLayer REQUIRED)
    Q_PROPERTY(double distanceBetweenCells MEMBER distanceBetweenCells)

public:
    /// Raised after every cell that lands, with its rating.
    static inline Event<CrossMathCellState> OnCellAddedToBoard;
    /// Raised once the board shows its puzzle.
    Event<> onPopulated;

    bool IsBoardComplete() const { return boardCells.size() == cellContainers.size(); }
    /// Whether some cell is not, or not yet, in true equations only.
    bool AnyWrongCellsInBoard() const;
    double BoardCellSize() const { return cellSize; }
    double BoardCellScale() const { return cellsContainerRect->scale(); }

    /// These four give none when there is none.
    CrossMathCell* CellAt(QPoint position) const;
    CrossMathCellContainer* ContainerByPosition(QPoint position) const;
    CrossMathCellContainer* SelectedCellContainer() const;
    /// The first movable tile that is in a false equation and not where it belongs.
    CrossMathCell* WrongPlacedInteractableCell() const;

    /// The empty slots and then the movable tiles, without those that are zoomed out of view.
    QList<ICrossMathOverlap*> AvailableOverlappingElements() const;

    /// Takes a tile into the drag layer, and off the board if it is on it. The record stays as it is.
    void LiftCell(CrossMathCell& cell);
    /// Makes the move of a tile into an empty slot.
    void PlaceCell(CrossMathCell& cell, CrossMathCellContainer& slot, Action then,
                   Seconds duration = CrossMathCell::FlightTime);
    /// Brings a lifted tile to the slot that the record gives it.
    void FlyToSlot(CrossMathCell& cell, CrossMathCellContainer& slot, Action then,
                   Seconds duration = CrossMathCell::FlightTime);
    void RemoveCellFromBoard(CrossMathCell& cell);
    /// Sends the tile that was placed last, of those still on the board, back to the pocket.
    void UndoHistoryMove();

protected:
    void Populate() override;
    void Clear() override;
    QList<ItemStock::Kind> ItemsNeeded() const override;

private:
    void AddCellToBoard(CrossMathCell& cell, CrossMathCellContainer& slot);
    void Seat(CrossMathCell& cell, CrossMathCellContainer& slot);
    void UpdateAffectedLines(QPoint position);
    void SetCellStatus(CrossMathCell& cell) const;

    double cellSize = 0;
    double distanceBetweenCells = 3;
    QQmlComponent* cellContainerTemplate = nullptr;
    QQuickItem* cellsContainerRect = nullptr;
    QQuickItem* dragLayer = nullptr;
    /// In the order in which they came.
    QList<CrossMathCell*> boardCells;
    QList<CrossMathCellContainer*> cellContainers;
};
