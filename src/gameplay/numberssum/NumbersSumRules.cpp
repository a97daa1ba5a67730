/*
 * Works out targets, ratings, completion and hints from the digits' positions and statuses. Lines
 * are filtered from the puzzle, summed and rated, and both the solved test and the search for
 * mistakes build on those ratings. Nothing is cached, so each answer reflects the statuses at the
 * time of the call.
 */
#include "gameplay/numberssum/NumbersSumRules.h"

#include "framework/utility/ListExtensions.h"

namespace NumbersSumRules {

namespace {

using Status = NumbersSumCellDisplayStatus;
using State = NumbersSumMainCellState;

// Keeps the order and shares the digits instead of copying them, so a hint found through it is the
// same object that the board's cell holds.
template <class Predicate>
NumbersSumCells Where(const NumbersSumCells& cells, Predicate holds) {
    NumbersSumCells found;
    for (const NumbersSumCellPtr& cell : cells) {
        if (holds(*cell)) found.append(cell);
    }
    return found;
}

int Sum(const NumbersSumCells& cells) {
    int sum = 0;
    for (const NumbersSumCellPtr& cell : cells) sum += cell->number;
    return sum;
}

bool IsUndecided(const NumbersSumCellData& cell) { return cell.currentDisplayStatus == Status::Default; }

bool IsKept(const NumbersSumCellData& cell) { return cell.currentDisplayStatus == Status::Active; }

bool Counts(const NumbersSumCellData& cell) { return cell.correctDisplayStatus == Status::Active; }

/// The columns, or the rows, that are rated so.
QList<NumbersSumCells> LinesRated(State state, const NumbersSumPuzzleSo& puzzle, decltype(Column) lineAt) {
    QList<NumbersSumCells> lines;
    // The column count bounds the rows as well, which relies on the board being square.
    for (int index = 0; index < puzzle.BoardSize().x(); ++index) {
        const NumbersSumCells line = lineAt(puzzle, index);
        if (Rate(line) == state) lines.append(line);
    }
    return lines;
}

} // namespace

NumbersSumCells Column(const NumbersSumPuzzleSo& puzzle, int x) {
    return Where(puzzle.Cells(), [x](const NumbersSumCellData& cell) { return cell.position.x() == x; });
}

NumbersSumCells Row(const NumbersSumPuzzleSo& puzzle, int y) {
    return Where(puzzle.Cells(), [y](const NumbersSumCellData& cell) { return cell.position.y() == y; });
}

int TargetOf(const NumbersSumCells& line) { return Sum(Where(line, Counts)); }

State Rate(const NumbersSumCells& line) {
    // Take digits 3, 5, 8, 2 with a target of 8. With only 3 kept and the rest undecided, 5 is
    // missing and 15 is available, so the line stays open. Keeping 8 too makes it -3, which is
    // wrong; erasing 5 and 8 instead leaves only 2 for the missing 5, also wrong.
    const int missing = TargetOf(line) - Sum(Where(line, IsKept));
    const NumbersSumCells undecided = Where(line, IsUndecided);
    if (missing < 0 || missing > Sum(undecided)) return State::Wrong;
    // With nothing undecided the available sum is 0, so the test above lets only a missing sum of
    // exactly 0 through to here.
    return undecided.isEmpty() ? State::Correct : State::Default;
}

bool IsSolved(const NumbersSumPuzzleSo& puzzle) {
    return LinesRated(State::Correct, puzzle, Column).size() == puzzle.BoardSize().x() &&
           LinesRated(State::Correct, puzzle, Row).size() == puzzle.BoardSize().y();
}

NumbersSumCellPtr HintCandidate(const NumbersSumPuzzleSo& puzzle) {
    using ListExtensions::GetRandom;
    // This relies on a null pointer coming back from an empty list, which sends the search on to
    // the mistakes.
    if (const NumbersSumCellPtr undecided = GetRandom(Where(puzzle.Cells(), IsUndecided))) return undecided;

    // From here each digit is decided, so a line is either correct or wrong. The solution itself
    // meets the target, so a wrong line must hold at least one digit that differs from it.
    QList<NumbersSumCells> wrongLines = LinesRated(State::Wrong, puzzle, Column);
    // Rows are searched only when no column is wrong. If no row is wrong either, the empty list
    // carries through to a null result.
    if (wrongLines.isEmpty()) wrongLines = LinesRated(State::Wrong, puzzle, Row);
    return GetRandom(Where(GetRandom(wrongLines), std::not_fn(&NumbersSumCellData::IsCorrectlySelected)));
}

} // namespace NumbersSumRules
