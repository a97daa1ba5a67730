/*
 * Judges a line by joining its cells into text for the equation check, and a cell by the lines
 * through its current position. The caller's lookup decides which arrangement is judged, so puzzle
 * validation can pass in the solution.
 */
#include "gameplay/crossmath/CrossMathRating.h"

#include "gameplay/EquationUtils.h"

std::optional<bool> CrossMathRating::IsLineTrue(const CrossMathLineEquation& line, const CellAt& cellAt) {
    QString equation;
    for (QPoint position : line.cellsEquation) {
        const CrossMathCellData* cell = cellAt(position);
        if (!cell) return std::nullopt;
        // Cells 12, Plus, 5, Equals and 17 become "12+5=17".
        equation += cell->StringValue();
    }
    return EquationUtils::IsEquationValid(equation);
}

CrossMathCellState CrossMathRating::RateCell(const CrossMathCellData& cell,
                                             const QList<CrossMathLineEquation>& lines,
                                             const CellAt& cellAt) {
    using enum CrossMathCellState;
    CrossMathCellState state = cell.IsInteractable() ? DefaultInteractable : Default;
    for (const CrossMathLineEquation& line : lines) {
        if (!line.Contains(cell.CurrentIndex())) continue;
        const std::optional<bool> isTrue = IsLineTrue(line, cellAt);
        if (!isTrue.has_value()) continue;
        // A false line settles the matter, while after a true one the search goes on.
        if (!*isTrue) return InWrongEquation;
        state = InCorrectEquation;
    }
    return state;
}
