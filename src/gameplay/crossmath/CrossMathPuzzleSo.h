#pragma once

#include "framework/puzzle/PuzzleTraits.h"
#include "gameplay/crossmath/CrossMathRecords.h"

/// A grid of crossing equations, together with the player's board and undo history.
class CrossMathPuzzleSo : public WithTime<BasePuzzleData> {
public:
    static std::shared_ptr<CrossMathPuzzleSo> CreateInstance(PuzzleDifficulty difficulty, QString id,
                                                             QPoint size, QList<QPoint> gridIndexes,
                                                             QList<CrossMathCellPtr> dataCells,
                                                             QList<CrossMathLineEquation> lineEquations,
                                                             QString author = {});

    /// Columns and rows.
    QPoint GridSize() const { return gridSize; }
    const QList<QPoint>& GridIndexes() const { return gridIndexes; }
    /// One for each of the grid's positions, in the same order.
    const QList<CrossMathCellPtr>& Cells() const { return cells; }
    const QList<CrossMathLineEquation>& LineEquations() const { return lineEquations; }
    /// Oldest first.
    QList<CrossMathHistoryMove>& HistoryMoves() { return historyMoves; }

    void UpdateAsset(const BasePuzzleData& newAssetInstance) override;
    /// Cells are compared as objects, so puzzles that were made separately always differ.
    bool IsDataDifferent(const BasePuzzleData* other) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

private:
    /// The cell that belongs at a position, or none.
    const CrossMathCellData* SolutionAt(QPoint position) const;
    void ValidateGrid() const;
    void ValidateLine(const CrossMathLineEquation& line) const;
    void ValidateProgress() const;

    QPoint gridSize;
    QList<QPoint> gridIndexes;
    QList<CrossMathCellPtr> cells;
    QList<CrossMathHistoryMove> historyMoves;
    QList<CrossMathLineEquation> lineEquations;
};
