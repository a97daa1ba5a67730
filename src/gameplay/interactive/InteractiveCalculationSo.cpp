/*
 * Holds a number puzzle with the moves played on it, and checks that both obey the rules of the
 * board. Validate plays the written solution through PlayLines, then ValidateMoves replays the
 * recorded moves on a copy of the starting numbers. The target is kept as text, so results are
 * turned into decimal text before they are compared with it.
 */
#include "gameplay/interactive/InteractiveCalculationSo.h"

#include "gameplay/interactive/InteractiveCalculationUtils.h"

using namespace InteractiveCalculationUtils;

namespace {

// Runs during static initialisation, so the class is registered under this name without anyone
// calling for it.
const bool registered = PuzzleKinds::Add<InteractiveCalculationSo>("InteractiveCalculationSo");

bool FitsOnATile(int entry) { return entry >= 0 && entry <= LargestEntry; }

// A recorded move does not say which operation made it, so one that fits is enough. From 6 and 3
// the results 2, 18, 3 and 9 pass, and 5 does not. A refused operation gives an empty optional,
// which equals no number.
bool CanBeCombinedTo(qint64 result, qint64 first, qint64 second) {
    return std::ranges::any_of(AllValuesOf<MathOperation>(), [=](MathOperation operation) {
        return TryPerformOperation(operation, first, second) == result;
    });
}

} // namespace

void InteractiveHistoryMove::Describe(Json::Fields& fields) {
    fields("FirstHexagonIndex", firstHexagonIndex);
    fields("SecondHexagonIndex", secondHexagonIndex);
    fields("SecondHexagonInitialValue", secondHexagonInitialValue);
    fields("SecondHexagonUpdatedValue", secondHexagonUpdatedValue);
}

std::shared_ptr<InteractiveCalculationSo> InteractiveCalculationSo::CreateInstance(
    PuzzleDifficulty difficulty, QString id, QString targetNumber, QList<int> numericalEntries,
    QStringList hintExplained, QStringList solutionExplained, QString author) {
    const auto puzzle = std::make_shared<InteractiveCalculationSo>();
    puzzle->InitBaseData(PuzzleCategory::InteractiveCalculation, difficulty, std::move(id),
                         std::move(author));
    puzzle->targetNumber = std::move(targetNumber);
    puzzle->numericalEntries = std::move(numericalEntries);
    puzzle->hint.lines = std::move(hintExplained);
    puzzle->solution.lines = std::move(solutionExplained);
    return puzzle;
}

// Only the newest move counts, so taking it back reopens the puzzle. The empty check must come
// first, because last() needs an element.
bool InteractiveCalculationSo::HasLastMoveHitTarget() const {
    return !historyMoves.isEmpty() &&
           IsInputASolution(QString::number(historyMoves.last().secondHexagonUpdatedValue));
}

// The recorded moves are left as they are: they belong to the player's progress, not to the
// puzzle's definition.
void InteractiveCalculationSo::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    WithSolution::UpdateAsset(newAssetInstance);
    if (const auto* other = dynamic_cast<const InteractiveCalculationSo*>(&newAssetInstance)) {
        targetNumber = other->targetNumber;
        numericalEntries = other->numericalEntries;
    }
}

bool InteractiveCalculationSo::IsDataDifferent(const BasePuzzleData* other) const {
    if (WithSolution::IsDataDifferent(other)) return true;
    // This cast is unchecked, so it relies on the comparison above having already answered for
    // null and for puzzles of another class.
    const auto* puzzle = static_cast<const InteractiveCalculationSo*>(other);
    return targetNumber != puzzle->targetNumber || numericalEntries != puzzle->numericalEntries;
}

void InteractiveCalculationSo::Describe(Json::Fields& fields) {
    WithSolution::Describe(fields);
    fields("targetNumber", targetNumber);
    fields("numericalEntries", numericalEntries);
    fields("historyMoves", historyMoves);
}

void InteractiveCalculationSo::Validate() const {
    WithSolution::Validate();
    Json::Require(Category() == PuzzleCategory::InteractiveCalculation, "the category of another mode");
    Json::Require(numericalEntries.size() == TileCount, "not six numbers");
    Json::Require(std::ranges::all_of(numericalEntries, FitsOnATile), "a number out of range");

    // The size and range checks come first because PlayLines multiplies without testing for
    // overflow. A solution without lines gives no result and is refused too.
    const std::optional<qint64> reached = PlayLines(numericalEntries, solution.lines);
    Json::Require(reached && IsInputASolution(QString::number(*reached)),
                  "a solution that misses the target");
    ValidateMoves();
}

// An empty optional stands for a tile that has flown away. After a move of 12 from tile 0 onto a 5
// on tile 1 with result 60, tile 0 is empty and tile 1 holds 60, so a later move that names tile 0
// is refused.
void InteractiveCalculationSo::ValidateMoves() const {
    QList<std::optional<qint64>> tiles(numericalEntries.begin(), numericalEntries.end());
    for (const InteractiveHistoryMove& move : historyMoves) {
        // For an index outside the list, value() gives an empty optional, so a bad index fails the
        // same check as a used tile.
        const std::optional<qint64> first = tiles.value(move.firstHexagonIndex);
        const std::optional<qint64> second = tiles.value(move.secondHexagonIndex);
        Json::Require(first && second && move.firstHexagonIndex != move.secondHexagonIndex,
                      "a move without two tiles");
        // The initial value has to match as well, since undo writes it back onto the tile.
        Json::Require(move.secondHexagonInitialValue == *second &&
                          CanBeCombinedTo(move.secondHexagonUpdatedValue, *first, *second),
                      "a move with the wrong numbers");
        tiles[move.firstHexagonIndex].reset();
        tiles[move.secondHexagonIndex] = move.secondHexagonUpdatedValue;
    }
}
