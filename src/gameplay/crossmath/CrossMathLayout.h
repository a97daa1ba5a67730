#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

/// Square cells in rows and columns around the centre of an area. Positions have y up.
struct CrossMathLayout {
    /// The largest grid of that many columns and rows that fits the area.
    static CrossMathLayout OfBoard(QSizeF area, QPoint gridSize, double gap);
    /// Rows of tiles in about the proportions of the area. There must be at least one tile.
    static CrossMathLayout OfPocket(QSizeF area, int count, double gap, double maxCellSize);

    QPointF PositionOf(QPoint cell) const;
    /// Counts along the rows.
    QPointF PositionOf(int index) const { return PositionOf(QPoint(index % columns, index / columns)); }

    int columns = 1;
    double cellSize = 0;
    double gap = 0;
    QPointF firstPosition;
};
