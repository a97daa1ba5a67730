import QtQuick
import Pelloquin.Gameplay

// The picture of every layout. Each keeps within 1300 by 1240 units about this item's centre.
NumericalTemplatesContainer {
    component Visual: PuzzleTemplateVisual { anchors.centerIn: parent }

    Visual { puzzleTemplate: PuzzleTemplate.Octagon; OctagonFigure {} }
    Visual { puzzleTemplate: PuzzleTemplate.Hexagon; HexagonFigure {} }
    Visual { puzzleTemplate: PuzzleTemplate.Circle; CircleFigure {} }
    Visual { puzzleTemplate: PuzzleTemplate.FourLinesIntersection; StarFigure {} }
    Visual { puzzleTemplate: PuzzleTemplate.OneRowHorizontalEquation; RowsFigure { rows: 1 } }
    Visual { puzzleTemplate: PuzzleTemplate.TwoRowsHorizontalEquations; RowsFigure { rows: 2 } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeRowsHorizontalEquations; RowsFigure { rows: 3 } }
    Visual { puzzleTemplate: PuzzleTemplate.FourRowsHorizontalEquations; RowsFigure { rows: 4 } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeTriangles; ShapesFigure { corners: 3 } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeTrianglesNumbersInside; ShapesFigure { corners: 3; hasInside: true } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeSquares; ShapesFigure { corners: 4 } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeSquaresNumbersInside; ShapesFigure { corners: 4; hasInside: true } }
    Visual { puzzleTemplate: PuzzleTemplate.ThreeRowsThreeColumns; GridFigure { rows: 3; columns: 3; slotWidth: 330 } }
    Visual { puzzleTemplate: PuzzleTemplate.FourRowsFourColumns; GridFigure { rows: 4; columns: 4; slotWidth: 270 } }
    Visual { puzzleTemplate: PuzzleTemplate.FourRowsThreeColumns; GridFigure { rows: 4; columns: 3; slotWidth: 330; slotHeight: 270 } }
    Visual { puzzleTemplate: PuzzleTemplate.FourRowsThreeColumnsMiddleArrow; ArrowsFigure {} }
}
