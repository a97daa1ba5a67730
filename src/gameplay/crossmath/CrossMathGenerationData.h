#pragma once

#include "gameplay/crossmath/CrossMathGenerationSo.h"
#include "gameplay/crossmath/CrossMathRecords.h"

/// One board, grown from the top left corner by adding lines that start from a number already on it.
class CrossMathGenerationData {
public:
    /// It has no line at all if the first one does not fit.
    static CrossMathGenerationData GenerateBoard(const CrossMathDifficultyConfig& config);

    /// The occupied positions, column by column.
    QList<QPoint> GridIndexes() const;
    /// None where the grid is empty, or outside it.
    std::optional<int> ValueAt(QPoint position) const;
    const QList<CrossMathLineEquation>& LineEquations() const { return lineEquations; }

private:
    /// A place where a line can start.
    struct FreeIndexModel {
        CrossMathLineEquation Line() const;

        QPoint index;
        QPoint direction;
        int length = 0;
    };

    explicit CrossMathGenerationData(const CrossMathDifficultyConfig& config);

    bool IsPositionValid(QPoint position) const;
    int OffsetOf(QPoint position) const { return position.x() * config.size.height() + position.y(); }
    QList<FreeIndexModel> GetFreeIndexesForLength(int length) const;
    bool CanInsertLine(const FreeIndexModel& model) const;
    std::vector<int> GenerateLineWithSigns(const CrossMathLineEquation& line) const;
    bool TryAddLine(const CrossMathLineEquation& line);

    CrossMathDifficultyConfig config;
    std::vector<std::optional<int>> grid;
    QList<CrossMathLineEquation> lineEquations;
};
