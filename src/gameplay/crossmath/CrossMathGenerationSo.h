#pragma once

#include <QSize>

#include "framework/puzzle/GameEnums.h"

/// How the boards of one difficulty are made. A chance of weight p comes up p + 1 times in a hundred.
struct CrossMathDifficultyConfig {
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
    /// Whether two pocket tiles may carry the same number.
    bool allowDuplicates = false;
    /// Columns and rows.
    QSize size;
    int maxNumber = 0;
    int maxPocketNumbers = 0;
    int percentageNumbersInPocket = 0;
    /// The weight of a line with three operands.
    int percentageSevenNumbersEquation = 0;
    /// The weight of a line that divides and multiplies in place of adding and subtracting.
    int percentageDivisionMultiplicationSigns = 0;
};

/// The designer's values for the CrossMath generator.
struct CrossMathGenerationSo {
    static CrossMathGenerationSo Designed();

    /// None if the difficulty has no config.
    const CrossMathDifficultyConfig* ConfigByDifficulty(PuzzleDifficulty difficulty) const;

    /// How many boards are grown for a puzzle, of which the fullest is kept.
    int maxRetries = 0;
    QList<CrossMathDifficultyConfig> difficultyConfigs;
};
