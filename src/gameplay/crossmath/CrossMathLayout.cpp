/*
 * Works out the cell size and the centre of the first cell, from which PositionOf steps right and
 * down. Board and pocket share this arithmetic, but the pocket first chooses its own columns and
 * limits the cell size.
 */
#include "gameplay/crossmath/CrossMathLayout.h"

#include <cmath>

namespace {

double LargestCell(QSizeF area, QPoint gridSize, double gap) {
    // A row of n cells has n - 1 gaps, so one extra gap makes all steps equal. Width 100, 5
    // columns and gap 5 give 105 / 5 - 5 = 16, and 5 * 16 + 4 * 5 is 100 again.
    return std::min((area.width() + gap) / gridSize.x(), (area.height() + gap) / gridSize.y()) - gap;
}

CrossMathLayout Centered(QPoint gridSize, double cellSize, double gap) {
    const QPointF stepsFromCenter(-(gridSize.x() - 1) / 2.0, (gridSize.y() - 1) / 2.0);
    return {gridSize.x(), cellSize, gap, stepsFromCenter * (cellSize + gap)};
}

} // namespace

CrossMathLayout CrossMathLayout::OfBoard(QSizeF area, QPoint gridSize, double gap) {
    return Centered(gridSize, LargestCell(area, gridSize, gap), gap);
}

CrossMathLayout CrossMathLayout::OfPocket(QSizeF area, int count, double gap, double maxCellSize) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(area.width() / area.height() * count)));
    const QPoint gridSize(columns, (count + columns - 1) / columns);
    const double cellSize = std::min(LargestCell(area, gridSize, gap), maxCellSize);

    CrossMathLayout layout = Centered(gridSize, cellSize, gap);
    // The last few tiles do not fill their row, and would sit to the left.
    switch (count) {
        case 1: layout.firstPosition.setX(0); break;
        case 2: layout.firstPosition.setX(-cellSize / 2 - gap); break;
        case 3: layout.firstPosition.setX(-cellSize - gap); break;
    }
    return layout;
}

QPointF CrossMathLayout::PositionOf(QPoint cell) const {
    // Rows count downwards while y points up, hence the minus.
    return firstPosition + QPointF(cell.x(), -cell.y()) * (cellSize + gap);
}
