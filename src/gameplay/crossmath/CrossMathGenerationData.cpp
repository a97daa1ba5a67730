/*
 * Grows a board line by line until no place is left for the drawn length or the attempts run out.
 * Each round picks a random start and direction, checks the room, draws the signs and then looks
 * for numbers that agree with those already crossed. The grid changes only when a whole line
 * succeeds. Lines have an odd length and start on a number, the first at the origin, so numbers
 * lie where both coordinates are even and signs where just one is odd.
 */
#include "gameplay/crossmath/CrossMathGenerationData.h"

#include "framework/utility/ListExtensions.h"
#include "gameplay/crossmath/CrossMathLineNumbers.h"

using namespace CrossMathUtils;

namespace {

constexpr int MaxLineAttempts = 1000;
constexpr QPoint Origin{0, 0};
constexpr std::array<QPoint, 4> Directions{{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};
constexpr std::array AdditionSubtractionSigns{Plus, Minus};
constexpr std::array DivisionMultiplicationSigns{Division, Times};

// The draw starts at 0 and the comparison includes the weight: 15 lets 0 to 15 through, which is
// 16 draws in 100, and -1 lets none through.
bool ComesUp(int weight) { return SharedRandom::Range(0, 100) <= weight; }

} // namespace

CrossMathGenerationData CrossMathGenerationData::GenerateBoard(const CrossMathDifficultyConfig& config) {
    CrossMathGenerationData board(config);
    // By length. Most attempts fail, and those leave the free places as they were.
    std::map<int, QList<FreeIndexModel>> freeIndexes;
    for (int attempt = 0; attempt < MaxLineAttempts; ++attempt) {
        const int length = ComesUp(config.percentageSevenNumbersEquation) ? LongLine : ShortLine;
        if (!freeIndexes.contains(length)) freeIndexes[length] = board.GetFreeIndexesForLength(length);
        // Growth ends here even if a line of the other length would still fit.
        if (freeIndexes[length].isEmpty()) break;
        // A new line changes the room for both lengths, so both lists are dropped and worked out
        // again on demand.
        if (board.TryAddLine(ListExtensions::GetRandom(freeIndexes[length]).Line())) freeIndexes.clear();
    }
    return board;
}

QList<QPoint> CrossMathGenerationData::GridIndexes() const {
    QList<QPoint> positions;
    for (int x = 0; x < config.size.width(); ++x) {
        for (int y = 0; y < config.size.height(); ++y) {
            if (ValueAt({x, y})) positions.append({x, y});
        }
    }
    return positions;
}

std::optional<int> CrossMathGenerationData::ValueAt(QPoint position) const {
    return IsPositionValid(position) ? grid[OffsetOf(position)] : std::nullopt;
}

CrossMathLineEquation CrossMathGenerationData::FreeIndexModel::Line() const {
    QList<QPoint> positions(length);
    for (int step = 0; step < length; ++step) positions[step] = index + direction * step;
    // A line that grows left or up is turned round, so that it still reads from left to right or
    // from top to bottom. From (4, 2) with direction (-1, 0) and length 5, the positions become
    // (0, 2) to (4, 2).
    const bool isIncrease = direction.x() + direction.y() > 0;
    if (!isIncrease) std::ranges::reverse(positions);
    return {positions};
}

CrossMathGenerationData::CrossMathGenerationData(const CrossMathDifficultyConfig& config)
    : config(config), grid(config.size.width() * config.size.height()) {}

bool CrossMathGenerationData::IsPositionValid(QPoint position) const {
    return position.x() >= 0 && position.x() < config.size.width() && position.y() >= 0 &&
           position.y() < config.size.height();
}

auto CrossMathGenerationData::GetFreeIndexesForLength(int length) const -> QList<FreeIndexModel> {
    QList<FreeIndexModel> models;
    // Signs are among the starts too, but CanInsertLine turns them down at its first step.
    for (QPoint start : lineEquations.isEmpty() ? QList{Origin} : GridIndexes()) {
        for (QPoint direction : Directions) {
            const FreeIndexModel model{start, direction, length};
            if (CanInsertLine(model)) models.append(model);
        }
    }
    return models;
}

/// A line may cross numbers, but never continues another line, and meets no sign all the way to the edge.
bool CrossMathGenerationData::CanInsertLine(const FreeIndexModel& model) const {
    // At the edge this looks outside the grid, where ValueAt gives none, so a start on the border
    // passes.
    if (ValueAt(model.index - model.direction)) return false;
    int room = 0;
    for (QPoint position = model.index; IsPositionValid(position); position += model.direction, ++room) {
        const std::optional<int> value = ValueAt(position);
        if (value && !IsValueANumber(*value)) return false;
    }
    // The start counts as room. On a board 5 wide, a line to the right from x = 2 has room 3, too
    // little for length 5.
    return room >= model.length;
}

/// The signs of a line are all of one strength, so it reads the same from left to right as by precedence.
std::vector<int> CrossMathGenerationData::GenerateLineWithSigns(const CrossMathLineEquation& line) const {
    const auto& signs = ComesUp(config.percentageDivisionMultiplicationSigns) ? DivisionMultiplicationSigns
                                                                              : AdditionSubtractionSigns;
    const QList<QPoint>& positions = line.cellsEquation;
    std::vector<int> values(positions.size());
    for (qsizetype place = 0; place < positions.size(); ++place) {
        // Numbers stand on even places and signs on odd ones, with the equals sign last but one.
        // With length 5 the operands are at 0 and 2, the sign at 1, the equals sign at 3 and the
        // result at 4.
        if (place % 2 == 0) {
            values[place] = ValueAt(positions[place]).value_or(CrossMathLineNumbers::NotChosen);
        } else {
            values[place] = place == positions.size() - 2 ? Equals : ListExtensions::GetRandom(signs);
        }
    }
    return values;
}

bool CrossMathGenerationData::TryAddLine(const CrossMathLineEquation& line) {
    std::vector<int> values = GenerateLineWithSigns(line);
    // The search works on a copy of the cells, so a failure leaves the grid and the caller's lists
    // of places valid. Numbers already on the board come back unchanged.
    if (!CrossMathLineNumbers::GenerateNumbersForCells(values, config.maxNumber)) return false;

    for (qsizetype place = 0; place < line.cellsEquation.size(); ++place) {
        grid[OffsetOf(line.cellsEquation[place])] = values[place];
    }
    lineEquations.append(line);
    return true;
}
