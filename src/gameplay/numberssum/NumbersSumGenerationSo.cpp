/*
 * Draws a board's size and its share of counting digits within the bounds of a difficulty, and
 * looks those bounds up.
 */
#include "gameplay/numberssum/NumbersSumGenerationSo.h"

#include "engine/SharedRandom.h"

int NumbersSumDifficultyConfig::BoardSize() const {
    // The + 1 includes the largest size: bounds of 4 and 4 draw from 4 up to but not including 5.
    return SharedRandom::Range(boardMinSize, boardMaxSize + 1);
}

int NumbersSumDifficultyConfig::CorrectNumbers(int totalNumbers) const {
    const auto percentage =
        static_cast<float>(SharedRandom::Range(minCorrectPercentage, maxCorrectPercentage));
    // The cast rounds down: 36 percent of 36 digits is 12.96 and gives 12, still two for each of 6
    // columns.
    return static_cast<int>(percentage * static_cast<float>(totalNumbers) / 100);
}

std::optional<NumbersSumDifficultyConfig> NumbersSumGenerationSo::ConfigByDifficulty(
    PuzzleDifficulty difficulty) const {
    const auto found =
        std::ranges::find(difficultyConfigs, difficulty, &NumbersSumDifficultyConfig::difficulty);
    return found == difficultyConfigs.end() ? std::nullopt : std::optional(*found);
}

int NumbersSumGenerationSo::LargestBoardSize() const {
    // The list must hold at least one entry, as `std::ranges::max` needs a range that is not
    // empty.
    return std::ranges::max(difficultyConfigs, {}, &NumbersSumDifficultyConfig::boardMaxSize).boardMaxSize;
}
