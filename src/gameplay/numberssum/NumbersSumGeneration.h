#pragma once

#include "framework/puzzle/BasePuzzleGenerator.h"
#include "gameplay/numberssum/NumbersSumGenerationSo.h"

/// Draws square boards of random digits, of which at least one counts in every column and in every row.
class NumbersSumGeneration : public BasePuzzleGenerator {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxAttempts = 100;

    explicit NumbersSumGeneration(NumbersSumGenerationSo data = {}) : data(std::move(data)) {}

    PuzzleCategory Category() const override { return PuzzleCategory::NumbersSum; }
    PuzzlePtr GeneratePuzzle(PuzzleDifficulty difficulty) const override;

private:
    NumbersSumGenerationSo data;
};
