#pragma once

#include <QList>

#include "framework/puzzle/GameEnums.h"

/// How large the boards of one difficulty are, and what share of their digits counts towards the targets.
struct NumbersSumDifficultyConfig {
    /// These two draw afresh on every call.
    int BoardSize() const;
    int CorrectNumbers(int totalNumbers) const;

    PuzzleDifficulty difficulty;
    int boardMinSize;
    int boardMaxSize;
    float minCorrectPercentage;
    float maxCorrectPercentage;
};

/// The designer's values for the generator.
struct NumbersSumGenerationSo {
    std::optional<NumbersSumDifficultyConfig> ConfigByDifficulty(PuzzleDifficulty difficulty) const;
    /// The side of the largest board that any difficulty draws.
    int LargestBoardSize() const;

    /// A line has the most ways to meet its target when half of it counts. Each entry counts at least two
    /// digits for every column, which makes the first board drawn a valid one.
    QList<NumbersSumDifficultyConfig> difficultyConfigs{
        {PuzzleDifficulty::Easy, 4, 4, 50, 65},
        {PuzzleDifficulty::Medium, 5, 5, 40, 52},
        {PuzzleDifficulty::Hard, 6, 6, 36, 48},
        {PuzzleDifficulty::Expert, 7, 7, 38, 48},
    };
};
