/*
 * Generates a puzzle by drawing a square board, checking that each line has a digit that counts,
 * and converting it to cell data. A board that fails the check is logged and drawn again with a
 * new random size and new digits, up to `MaxAttempts` times. The result is null when the
 * difficulty has no configuration or when the attempts run out.
 */
#include "gameplay/numberssum/NumbersSumGeneration.h"

#include "engine/Log.h"
#include "framework/utility/ListExtensions.h"
#include "gameplay/numberssum/NumbersSumPuzzleSo.h"

namespace {

/// A board on its way to becoming a puzzle.
struct NumbersSumGenerationData {
    struct CellModel {
        int number;
        bool isCorrect;
    };
    using Column = QList<std::optional<CellModel>>;

    // Counts the columns and serves as the row count too, since the grids are square. It is 0 for
    // the empty board that stands for a failed draw.
    int Size() const { return static_cast<int>(boardData.size()); }

    /// By column, then by row.
    QList<Column> boardData;
};

using CellModel = NumbersSumGenerationData::CellModel;

/// Random digits, with those that count at the front.
QList<CellModel> DrawModels(int totalNumbers, int correctNumbers) {
    QList<CellModel> models;
    for (int i = 0; i < totalNumbers; ++i) {
        // The range leaves out its upper end, so the + 1 is what lets the largest digit be drawn.
        const int number =
            SharedRandom::Range(NumbersSumCellData::MinNumber, NumbersSumCellData::MaxNumber + 1);
        models.append({number, i < correctNumbers});
    }
    return models;
}

NumbersSumGenerationData Generate(const NumbersSumDifficultyConfig& config) {
    const int size = config.BoardSize();
    // An empty board is turned down by `IsDataValid`, so a size out of range uses up an attempt
    // like any other failed draw.
    if (size < 1 || size > NumbersSumPuzzleSo::MaxBoardSize) return {};

    QList<CellModel> models = DrawModels(size * size, config.CorrectNumbers(size * size));
    QList<NumbersSumGenerationData::Column> grid(size, NumbersSumGenerationData::Column(size));
    const auto placeNext = [&](int x, int y) {
        // A place already taken is skipped without using up a model. There are as many models as
        // places, so the last pass fills the grid and empties the list.
        if (!grid[x][y]) grid[x][y] = models.takeFirst();
    };

    // Every column and then every row is served from the front, before the rest is scattered.
    for (int x = 0; x < size; ++x) placeNext(x, SharedRandom::Range(0, size));
    // A row whose random place is taken already has a digit from the column pass. With size 4 and
    // 8 digits that count, the columns take 4 and the rows at most 4 more, so each line gets one
    // that counts.
    for (int y = 0; y < size; ++y) placeNext(SharedRandom::Range(0, size), y);
    // Without the shuffle, the digits that count and are still left would all go to the first free
    // places, crowding the left columns.
    ListExtensions::Shuffle(models);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) placeNext(x, y);
    }
    return {grid};
}

bool IsDataValid(const NumbersSumGenerationData& board) {
    for (int line = 0; line < board.Size(); ++line) {
        bool columnCounts = false;
        bool rowCounts = false;
        for (int i = 0; i < board.Size(); ++i) {
            // One index serves both checks: `[line][i]` walks down a column and `[i][line]` along
            // a row. Reading the optionals unchecked relies on `Generate` having filled each
            // place.
            columnCounts |= board.boardData[line][i]->isCorrect;
            rowCounts |= board.boardData[i][line]->isCorrect;
        }
        if (!columnCounts || !rowCounts) return false;
    }
    // The loop does not run for an empty board, so it has to be refused here.
    return board.Size() > 0;
}

NumbersSumCells ConvertBoardDataToCellData(const NumbersSumGenerationData& board) {
    NumbersSumCells cells;
    // Going through x outside and y inside gives the column by column order that the puzzle's
    // `Validate` demands.
    for (int x = 0; x < board.Size(); ++x) {
        for (int y = 0; y < board.Size(); ++y) {
            const CellModel model = *board.boardData[x][y];
            cells.append(std::make_shared<NumbersSumCellData>(model.number, QPoint(x, y), model.isCorrect));
        }
    }
    return cells;
}

} // namespace

PuzzlePtr NumbersSumGeneration::GeneratePuzzle(PuzzleDifficulty difficulty) const {
    const std::optional<NumbersSumDifficultyConfig> config = data.ConfigByDifficulty(difficulty);
    if (!config) return nullptr;

    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const NumbersSumGenerationData board = Generate(*config);
        if (IsDataValid(board)) {
            return NumbersSumPuzzleSo::CreateInstance(difficulty, SharedRandom::NewUuid(),
                                                      {board.Size(), board.Size()},
                                                      ConvertBoardDataToCellData(board));
        }
        Log::Error("Numbers sum data is not valid");
    }
    return nullptr;
}
