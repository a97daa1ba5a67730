#pragma once

#include "framework/puzzle/PuzzleTraits.h"

/// A digit is undecided, erased or kept. The last two also name the tools: the eraser and the pencil.
SCENE_ENUM(NumbersSumCellDisplayStatus, Default, Erased, Active);

/// One digit of the board: its part in the solution, and what the player has made of it.
struct NumbersSumCellData {
    static constexpr int MinNumber = 1;
    static constexpr int MaxNumber = 9;

    NumbersSumCellData() = default;
    NumbersSumCellData(int number, QPoint position, bool isCorrect);

    bool IsCorrectlySelected() const { return currentDisplayStatus == correctDisplayStatus; }
    void UpdateDisplayStatus(NumbersSumCellDisplayStatus status) { currentDisplayStatus = status; }
    /// Settles the digit for good.
    void HintUsed();

    void Describe(Json::Fields& fields);
    void Validate() const;

    int number = MinNumber;
    /// Column from the left, row from the top.
    QPoint position;
    bool isLocked = false;
    NumbersSumCellDisplayStatus currentDisplayStatus = NumbersSumCellDisplayStatus::Default;
    NumbersSumCellDisplayStatus correctDisplayStatus = NumbersSumCellDisplayStatus::Erased;
};

/// The record shares each digit with the cell that shows it, so it is up to date whenever it is parked.
using NumbersSumCellPtr = std::shared_ptr<NumbersSumCellData>;
using NumbersSumCells = QList<NumbersSumCellPtr>;

/// A square board of digits. Its targets are not stored: they follow from the solution.
class NumbersSumPuzzleSo : public WithTime<BasePuzzleData> {
public:
    /// Beyond this, a digit is too small to hit.
    static constexpr int MaxBoardSize = 12;

    static std::shared_ptr<NumbersSumPuzzleSo> CreateInstance(PuzzleDifficulty difficulty, QString id,
                                                              QPoint size, NumbersSumCells cellsData,
                                                              QString author = {});

    QPoint BoardSize() const { return boardSize; }
    /// Column by column.
    const NumbersSumCells& Cells() const { return cells; }

    void UpdateAsset(const BasePuzzleData& newAssetInstance) override;
    bool IsDataDifferent(const BasePuzzleData* other) const override;
    void Describe(Json::Fields& fields) override;
    void Validate() const override;

private:
    QPoint boardSize;
    NumbersSumCells cells;
};
