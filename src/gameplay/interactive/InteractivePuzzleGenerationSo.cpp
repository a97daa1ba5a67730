#include "gameplay/interactive/InteractivePuzzleGenerationSo.h"

namespace {

using enum MathOperation;

// No tile is a 1, which makes for idle steps, and every target lies above the largest tile, so that it never
// stands on the board from the start. The further above, the rarer are the short cuts past the solution.
const QList<InteractivePuzzleDifficultyConfig> DifficultyConfigs{
    {.difficulty = PuzzleDifficulty::Easy,
     .minOperations = 2,
     .maxOperations = 2,
     .allowedOperations = {Subtraction, Addition},
     .smallNumberMin = 2,
     .smallNumberMax = 9,
     .mediumNumberMin = 10,
     .mediumNumberMax = 20,
     .bigNumberMin = 21,
     .bigNumberMax = 30,
     .minTargetValue = 31,
     .maxTargetValue = 65},
    {.difficulty = PuzzleDifficulty::Medium,
     .minOperations = 3,
     .maxOperations = 3,
     .allowedOperations = {Multiplication, Subtraction, Addition},
     .smallNumberMin = 2,
     .smallNumberMax = 10,
     .mediumNumberMin = 11,
     .mediumNumberMax = 25,
     .bigNumberMin = 30,
     .bigNumberMax = 50,
     .minTargetValue = 70,
     .maxTargetValue = 220,
     .maxOperationResult = 300},
    {.difficulty = PuzzleDifficulty::Hard,
     .minOperations = 4,
     .maxOperations = 4,
     .allowedOperations = {Division, Multiplication, Subtraction, Addition},
     .smallNumberMin = 2,
     .smallNumberMax = 12,
     .mediumNumberMin = 15,
     .mediumNumberMax = 50,
     .bigNumberMin = 60,
     .bigNumberMax = 99,
     .minTargetValue = 250,
     .maxTargetValue = 550},
    {.difficulty = PuzzleDifficulty::Expert,
     .minOperations = 5,
     .maxOperations = 5,
     .allowedOperations = {Division, Multiplication, Subtraction, Addition},
     .smallNumberMin = 3,
     .minTargetValue = 550,
     .maxTargetValue = 999,
     .maxOperationResult = 1500},
};

} // namespace

std::optional<InteractivePuzzleDifficultyConfig> InteractivePuzzleGenerationSo::ConfigByDifficulty(
    PuzzleDifficulty difficulty) {
    const auto config =
        std::ranges::find(DifficultyConfigs, difficulty, &InteractivePuzzleDifficultyConfig::difficulty);
    return config == DifficultyConfigs.end() ? std::nullopt : std::optional(*config);
}
