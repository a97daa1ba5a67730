#pragma once

#include "framework/puzzle/GameEnums.h"
#include "gameplay/interactive/InteractiveCalculationUtils.h"

/// What the puzzles of one difficulty are made of. Every range includes both its ends.
struct InteractivePuzzleDifficultyConfig {
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
    int minOperations = 0;
    int maxOperations = 0;
    QList<MathOperation> allowedOperations;
    int smallNumberMin = 1;
    int smallNumberMax = 20;
    int smallNumbersCount = 3;
    int mediumNumberMin = 35;
    int mediumNumberMax = 80;
    int mediumNumbersCount = 2;
    /// Big numbers fill the tiles that are left.
    int bigNumberMin = 90;
    int bigNumberMax = 120;
    int minTargetValue = 45;
    int maxTargetValue = 220;
    /// The sums and products of the solution stay below this.
    int maxOperationResult = 600;
};

/// The designer's tuning of the four difficulties.
namespace InteractivePuzzleGenerationSo {

std::optional<InteractivePuzzleDifficultyConfig> ConfigByDifficulty(PuzzleDifficulty difficulty);

} // namespace InteractivePuzzleGenerationSo
