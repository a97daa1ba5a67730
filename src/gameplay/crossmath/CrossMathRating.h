#pragma once

#include "gameplay/crossmath/CrossMathRecords.h"

enum class CrossMathCellState {
    /// Being dragged.
    Undefined,
    /// In the pocket, or fixed and in no complete line.
    Default,
    /// Movable and in no complete line.
    DefaultInteractable,
    InWrongEquation,
    InCorrectEquation,
};

/// Judges the lines and cells of a board.
namespace CrossMathRating {

/// The cell that lies at a position, or none.
using CellAt = std::function<const CrossMathCellData*(QPoint)>;

/// No answer while the line has a gap.
std::optional<bool> IsLineTrue(const CrossMathLineEquation& line, const CellAt& cellAt);

/// One false line through the cell outweighs a true one.
CrossMathCellState RateCell(const CrossMathCellData& cell, const QList<CrossMathLineEquation>& lines,
                            const CellAt& cellAt);

} // namespace CrossMathRating
