/*
 * Holds a puzzle's grid, solution, equations and progress, and checks that they agree with each
 * other. Validate goes from the grid to the equations and then to the player's progress, and each
 * stage builds on the one before: once the grid is known to have one cell per position, SolutionAt
 * has a single answer for the later stages. The cells are shared pointers, so whoever holds one
 * sees its moves.
 */
#include "gameplay/crossmath/CrossMathPuzzleSo.h"

#include <QRect>
#include <QSet>

#include "framework/utility/ListExtensions.h"
#include "gameplay/crossmath/CrossMathRating.h"

using namespace CrossMathUtils;
using Json::Require;

namespace {

const bool registered = PuzzleKinds::Add<CrossMathPuzzleSo>("CrossMathPuzzleSo");

/// Beyond these, a board could not be read on a phone.
constexpr int MaxGridSide = 25;
constexpr int MaxNumber = 9999;

/// Numbers and signs take turns in a line, and its last sign is the equals sign.
bool FitsPlaceInLine(int value, qsizetype place, qsizetype length) {
    // In a line of five, places 0, 2 and 4 take numbers, place 1 an operator and place 3 the
    // equals sign; in a line of seven, the equals sign is at place 5. The lower bound of 1 also
    // keeps the negative sign codes out of the number places.
    if (place % 2 == 0) return value >= 1 && value <= MaxNumber;
    return place == length - 2 ? IsValueEqual(value) : IsValueASign(value);
}

} // namespace

std::shared_ptr<CrossMathPuzzleSo> CrossMathPuzzleSo::CreateInstance(
    PuzzleDifficulty difficulty, QString id, QPoint size, QList<QPoint> gridIndexes,
    QList<CrossMathCellPtr> dataCells, QList<CrossMathLineEquation> lineEquations, QString author) {
    // The new puzzle starts with an empty undo history, and nothing is validated here.
    auto puzzle = std::make_shared<CrossMathPuzzleSo>();
    puzzle->InitBaseData(PuzzleCategory::CrossMath, difficulty, std::move(id), std::move(author));
    puzzle->gridSize = size;
    puzzle->gridIndexes = std::move(gridIndexes);
    puzzle->cells = std::move(dataCells);
    puzzle->lineEquations = std::move(lineEquations);
    return puzzle;
}

void CrossMathPuzzleSo::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    WithTime::UpdateAsset(newAssetInstance);
    const auto* other = dynamic_cast<const CrossMathPuzzleSo*>(&newAssetInstance);
    // For another kind of puzzle, only the base part is updated.
    if (!other) return;
    gridSize = other->gridSize;
    gridIndexes = other->gridIndexes;
    // This copies pointers, so both puzzles share the same cell objects afterwards.
    cells = other->cells;
    lineEquations = other->lineEquations;
}

bool CrossMathPuzzleSo::IsDataDifferent(const BasePuzzleData* other) const {
    if (WithTime::IsDataDifferent(other)) return true;
    // The cast is unchecked: it relies on the other puzzle being a CrossMath one once the base
    // comparison has found no difference.
    const auto& puzzle = static_cast<const CrossMathPuzzleSo&>(*other);
    return gridSize != puzzle.gridSize || gridIndexes != puzzle.gridIndexes || cells != puzzle.cells ||
           lineEquations != puzzle.lineEquations;
}

void CrossMathPuzzleSo::Describe(Json::Fields& fields) {
    WithTime::Describe(fields);
    fields("gridSize", gridSize);
    fields("gridIndexes", gridIndexes);
    fields("cells", cells);
    fields("historyMoves", historyMoves);
    fields("lineEquations", lineEquations);
}

void CrossMathPuzzleSo::Validate() const {
    WithTime::Validate();
    Require(Category() == PuzzleCategory::CrossMath, "not a CrossMath puzzle");
    ValidateGrid();
    for (const CrossMathLineEquation& line : lineEquations) ValidateLine(line);
    ValidateProgress();
}

const CrossMathCellData* CrossMathPuzzleSo::SolutionAt(QPoint position) const {
    // The pointer is borrowed from the cells list, so it must not outlive the cell there.
    return ListExtensions::FirstWith(cells, &CrossMathCellData::CorrectIndex, position).get();
}

void CrossMathPuzzleSo::ValidateGrid() const {
    // Compares length and order too: the cell at index i must belong at grid position i.
    Require(!cells.isEmpty() && std::ranges::equal(cells, gridIndexes, {}, &CrossMathCellData::CorrectIndex),
            "the cells are not those of the grid");
    for (QPoint position : gridIndexes) {
        const auto isInLine = [position](const CrossMathLineEquation& line) {
            return line.Contains(position);
        };
        // Allows columns and rows 0 to 24.
        Require(QRect(0, 0, MaxGridSide, MaxGridSide).contains(position), "a cell lies too far out");
        Require(gridIndexes.count(position) == 1, "two cells belong in one place");
        Require(std::ranges::any_of(lineEquations, isInLine), "a cell is in no equation");
    }
    // The added origin makes the size count from the top left corner: cells in columns 2 to 6 need
    // a width of 7, not 5.
    Require(gridSize == GetPlayableSize(gridIndexes + QList{QPoint(0, 0)}), "the cells do not span the grid");
}

void CrossMathPuzzleSo::ValidateLine(const CrossMathLineEquation& line) const {
    const QList<QPoint>& positions = line.cellsEquation;
    Require(positions.size() == ShortLine || positions.size() == LongLine, "an equation of the wrong length");
    for (qsizetype place = 0; place < positions.size(); ++place) {
        const CrossMathCellData* cell = SolutionAt(positions[place]);
        Require(cell && FitsPlaceInLine(cell->Value(), place, positions.size()), "a malformed equation");
    }

    // The first two positions set the direction, right or down, and each later pair must repeat
    // it. A gap, a turn or a reversed line therefore fails.
    const QPoint step = positions[1] - positions[0];
    const auto bends = [step](QPoint from, QPoint to) { return to - from != step; };
    Require((step == QPoint(1, 0) || step == QPoint(0, 1)) &&
                std::ranges::adjacent_find(positions, bends) == positions.end(),
            "an equation is not a row or a column");
    // The line is judged with the solution's cells, not with the player's placements. Comparing
    // with true also refuses an empty answer.
    Require(CrossMathRating::IsLineTrue(line, std::bind_front(&CrossMathPuzzleSo::SolutionAt, this)) == true,
            "the solution is false");
}

void CrossMathPuzzleSo::ValidateProgress() const {
    QSet<QPoint> filledBlanks;
    for (const CrossMathCellPtr& cell : cells) {
        if (!cell->IsInteractable()) {
            Require(cell->CurrentIndex() == cell->CorrectIndex(), "a fixed cell has moved");
            continue;
        }
        Require(IsValueANumber(cell->Value()), "a sign is movable");
        if (cell->InPocket()) continue;

        // Looks up which cell belongs where this tile now lies. A wrong tile in a blank is
        // allowed, but a place whose own cell is fixed, as after a hint, is not a blank.
        const CrossMathCellData* owner = SolutionAt(cell->CurrentIndex());
        Require(owner && owner->IsInteractable(), "a tile lies outside the blanks");
        Require(!filledBlanks.contains(cell->CurrentIndex()), "two tiles lie in one blank");
        filledBlanks.insert(cell->CurrentIndex());
    }
    for (const CrossMathHistoryMove& move : historyMoves) {
        // A move identifies its cell by the solution position, which stays the same wherever the
        // tile goes.
        Require(gridIndexes.contains(move.correctCellPosition), "a move names no cell");
    }
}
