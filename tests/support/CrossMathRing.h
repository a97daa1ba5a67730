/*
 * Builds the puzzle in memory from four equations laid along the edges of a 5 by 5 grid, each
 * given as a start, a step and five values. The edges meet in the corners, so their 20 places come
 * to 16 cells.
 */
#pragma once

#include "gameplay/crossmath/CrossMathPuzzleSo.h"

/// An easy puzzle with one solution, whose four blanks are shown here in brackets.
///
///     [8] + [4] = 12
///      -           /
///     [6]         [3]
///      =           =
///      2  x  2  =  4
namespace CrossMathRing {

inline constexpr QPoint Corner{0, 0};
inline constexpr QPoint Top{2, 0};
inline constexpr QPoint Left{0, 2};
inline constexpr QPoint Right{4, 2};
inline const QList<QPoint> Blanks{Corner, Top, Left, Right};

inline std::shared_ptr<CrossMathPuzzleSo> Create() {
    using namespace CrossMathUtils;
    QList<QPoint> positions;
    QList<CrossMathCellPtr> cells;
    QList<CrossMathLineEquation> lines;
    const auto addLine = [&](QPoint position, QPoint step, const QList<int>& values) {
        lines.emplaceBack();
        for (int value : values) {
            lines.last().cellsEquation.append(position);
            // A corner is reached by two lines but gets one cell, with the value of the line added
            // first. Both must therefore name the same value there, as the 12 in the first and
            // third do.
            if (!positions.contains(position)) {
                const bool isBlank = Blanks.contains(position);
                positions.append(position);
                // A blank starts in the pocket and keeps its place on the board as the correct
                // one.
                cells.append(std::make_shared<CrossMathCellData>(
                    value, position, isBlank ? InPocketPosition : position, isBlank));
            }
            position += step;
        }
    };
    addLine({0, 0}, {1, 0}, {8, Plus, 4, Equals, 12});
    addLine({0, 0}, {0, 1}, {8, Minus, 6, Equals, 2});
    addLine({4, 0}, {0, 1}, {12, Division, 3, Equals, 4});
    addLine({0, 4}, {1, 0}, {2, Times, 2, Equals, 4});
    return CrossMathPuzzleSo::CreateInstance(PuzzleDifficulty::Easy, "ring", {5, 5}, positions, cells, lines);
}

} // namespace CrossMathRing
