/*
 * Turns a config into a finished puzzle. It grows several boards, keeps the fullest, picks the
 * blanks at random and writes a cell record for each occupied position, signs included. A blank
 * starts in the pocket, and the other cells start in their places.
 */
#include "gameplay/crossmath/CrossMathGenerator.h"

#include <QSet>

#include "framework/utility/ListExtensions.h"
#include "gameplay/crossmath/CrossMathGenerationData.h"

using namespace CrossMathUtils;

namespace {

// The board count must be at least 1, since the maximum of an empty range is undefined.
// GeneratePuzzle checks this beforehand.
CrossMathGenerationData FullestBoard(const CrossMathDifficultyConfig& config, int boardCount) {
    std::vector<CrossMathGenerationData> boards;
    std::generate_n(std::back_inserter(boards), boardCount,
                    [&] { return CrossMathGenerationData::GenerateBoard(config); });
    return std::ranges::max(boards, {}, [](const auto& board) { return board.GridIndexes().size(); });
}

/// The positions whose numbers the player must place.
QList<QPoint> ChooseBlanks(const CrossMathGenerationData& board, const CrossMathDifficultyConfig& config) {
    QList<QPoint> eligible;
    QSet<int> seen;
    for (QPoint position : board.GridIndexes()) {
        const int value = *board.ValueAt(position);
        // Without duplicates only the first cell with a given number is eligible, in column order.
        // Later ones stay on the board, so no two pocket tiles are equal.
        if (IsValueANumber(value) && (config.allowDuplicates || !seen.contains(value)))
            eligible.append(position);
        seen.insert(value);
    }
    ListExtensions::Shuffle(eligible);

    // Adding 99 rounds the share up in whole numbers: 65 percent of 9 gives (585 + 99) / 100 = 6.
    // So a positive percentage takes at least one number if any is eligible, unless the maximum is
    // 0.
    const qsizetype shareRoundedUp = (config.percentageNumbersInPocket * eligible.size() + 99) / 100;
    return eligible.mid(0, std::min<qsizetype>(shareRoundedUp, config.maxPocketNumbers));
}

} // namespace

std::shared_ptr<CrossMathPuzzleSo> CrossMathGenerator::GeneratePuzzle(const CrossMathGenerationSo& configData,
                                                                      PuzzleDifficulty difficulty) {
    const CrossMathDifficultyConfig* config = configData.ConfigByDifficulty(difficulty);
    if (!config || configData.maxRetries < 1) return nullptr;
    const CrossMathGenerationData board = FullestBoard(*config, configData.maxRetries);
    // A board without lines has no occupied cells, so if the fullest has none, neither has any
    // other.
    if (board.LineEquations().isEmpty()) return nullptr;

    const QList<QPoint> gridIndexes = board.GridIndexes();
    const QList<QPoint> blanks = ChooseBlanks(board, *config);
    QList<CrossMathCellPtr> cells;
    for (QPoint position : gridIndexes) {
        const bool isBlank = blanks.contains(position);
        cells.append(std::make_shared<CrossMathCellData>(*board.ValueAt(position), position,
                                                         isBlank ? InPocketPosition : position, isBlank));
    }
    return CrossMathPuzzleSo::CreateInstance(difficulty, SharedRandom::NewUuid(),
                                             GetPlayableSize(gridIndexes), gridIndexes, cells,
                                             board.LineEquations());
}
