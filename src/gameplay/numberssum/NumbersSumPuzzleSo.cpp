/*
 * Holds the puzzle record and its digits: how they are created, described as JSON fields, checked,
 * compared and updated. The digits are shared pointers, so a change made through a cell on the
 * board shows in the record without copying back. The record's methods run the base class's part
 * first and then add the board size and the digits.
 */
#include "gameplay/numberssum/NumbersSumPuzzleSo.h"

namespace {

using enum NumbersSumCellDisplayStatus;

// Being a constant at namespace scope, this registers the record type during static
// initialisation, with no explicit call.
const bool registered = PuzzleKinds::Add<NumbersSumPuzzleSo>("NumbersSumPuzzleSo");

} // namespace

NumbersSumCellData::NumbersSumCellData(int number, QPoint position, bool isCorrect)
    : number(number), position(position), correctDisplayStatus(isCorrect ? Active : Erased) {}

void NumbersSumCellData::HintUsed() {
    // Lock and status change together, because `Validate` refuses a locked digit that differs from
    // its solution.
    isLocked = true;
    currentDisplayStatus = correctDisplayStatus;
}

void NumbersSumCellData::Describe(Json::Fields& fields) {
    fields("Number", number);
    fields("Position", position);
    fields("IsLocked", isLocked);
    fields("CurrentDisplayStatus", currentDisplayStatus);
    fields("CorrectDisplayStatus", correctDisplayStatus);
}

void NumbersSumCellData::Validate() const {
    Json::Require(number >= MinNumber && number <= MaxNumber, "not a digit");
    // The solution is either kept or erased; undecided is a state for the player's side only.
    Json::Require(correctDisplayStatus != Default, "a digit without a solution");
    // A locked digit ignores presses, so the player could not correct one that was locked wrongly.
    Json::Require(!isLocked || IsCorrectlySelected(), "a digit locked against its solution");
}

std::shared_ptr<NumbersSumPuzzleSo> NumbersSumPuzzleSo::CreateInstance(PuzzleDifficulty difficulty,
                                                                       QString id, QPoint size,
                                                                       NumbersSumCells cellsData,
                                                                       QString author) {
    const auto puzzle = std::make_shared<NumbersSumPuzzleSo>();
    puzzle->InitBaseData(PuzzleCategory::NumbersSum, difficulty, std::move(id), std::move(author));
    puzzle->boardSize = size;
    puzzle->cells = std::move(cellsData);
    return puzzle;
}

void NumbersSumPuzzleSo::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    WithTime::UpdateAsset(newAssetInstance);
    // A record of another type fails the cast and leaves the size and digits as they are.
    if (const auto* other = dynamic_cast<const NumbersSumPuzzleSo*>(&newAssetInstance)) {
        boardSize = other->boardSize;
        // Copies the list of pointers and not the digits, so both records share the same digits
        // afterwards.
        cells = other->cells;
    }
}

bool NumbersSumPuzzleSo::IsDataDifferent(const BasePuzzleData* other) const {
    // The cast below is unchecked, so null or a record of another type must already be settled by
    // this base test.
    if (WithTime::IsDataDifferent(other)) return true;
    const auto* puzzle = static_cast<const NumbersSumPuzzleSo*>(other);
    return boardSize != puzzle->boardSize || cells != puzzle->cells;
}

void NumbersSumPuzzleSo::Describe(Json::Fields& fields) {
    WithTime::Describe(fields);
    fields("boardSize", boardSize);
    fields("cells", cells);
}

void NumbersSumPuzzleSo::Validate() const {
    WithTime::Validate();
    const int side = boardSize.x();
    Json::Require(Category() == PuzzleCategory::NumbersSum, "a board of another category");
    // This precedes the loop because its divisions need a side of at least 1.
    Json::Require(side >= 1 && side <= MaxBoardSize && boardSize.y() == side, "an impossible board size");
    Json::Require(cells.size() == side * side, "the digits do not fill the board");
    for (int i = 0; i < cells.size(); ++i) {
        // The index runs down each column in turn. With a side of 4, index 6 must be column 6 / 4
        // = 1 and row 6 % 4 = 2.
        Json::Require(cells[i]->position == QPoint(i / side, i % side), "a digit out of place");
    }
}
