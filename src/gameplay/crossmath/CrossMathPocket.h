#pragma once

#include "gameplay/crossmath/CrossMathArea.h"
#include "gameplay/crossmath/CrossMathCell.h"
#include "gameplay/crossmath/CrossMathLayout.h"

/// Holds the tiles that are still to be placed, largest first, and carries out hints.
class CrossMathPocket : public CrossMathArea {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the tiles and of nothing else.
    Q_PROPERTY(QQuickItem* parentRect MEMBER parentRect REQUIRED)
    Q_PROPERTY(double minSpace MEMBER minSpace)
    Q_PROPERTY(double maxCellSize MEMBER maxCellSize)

public:
    /// The tile that a hint would move: the pocket's first, or else a misplaced one, or none.
    CrossMathCell* HintCandidate() const;
    /// Flies that tile to where it belongs, and fixes it there.
    void UseHint();

    /// A tile that was only lifted from the pocket gets its old place back.
    void MoveCellToPocket(CrossMathCell& cell, Action callback = {});
    void MoveCellToBoard(CrossMathCell& cell, CrossMathCellContainer& slot);
    /// Closes the gap that a tile leaves, if it was in the pocket.
    void RemoveCellFromPocket(CrossMathCell& cell);

protected:
    void Populate() override;
    void Clear() override;
    QList<ItemStock::Kind> ItemsNeeded() const override;

private:
    CrossMathLayout LayoutFor(qsizetype count) const;
    void Arrange(const CrossMathCell* newcomer = nullptr, const Action& onArrival = {});

    double minSpace = 20;
    double maxCellSize = 200;
    QQuickItem* parentRect = nullptr;
    QList<CrossMathCell*> pocketCells;
};
