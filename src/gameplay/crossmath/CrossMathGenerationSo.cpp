/*
 * Holds the tuning values for each difficulty and finds the set that belongs to one. Boards,
 * number limits and pockets grow from Easy to Expert, and longer lines and stronger signs become
 * more frequent.
 */
#include "gameplay/crossmath/CrossMathGenerationSo.h"

CrossMathGenerationSo CrossMathGenerationSo::Designed() {
    // The weight -1 on Easy rules out long lines altogether, while 0 would still let one draw in a
    // hundred through. The pocket takes the smaller of its percentage and its maximum: with 12
    // eligible numbers on Easy, 65 percent rounds up to 8, and the maximum cuts that to 5.
    return {.maxRetries = 6,
            .difficultyConfigs = {
                {.difficulty = PuzzleDifficulty::Easy,
                 .allowDuplicates = false,
                 .size = {5, 7},
                 .maxNumber = 20,
                 .maxPocketNumbers = 5,
                 .percentageNumbersInPocket = 65,
                 .percentageSevenNumbersEquation = -1,
                 .percentageDivisionMultiplicationSigns = 7},
                {.difficulty = PuzzleDifficulty::Medium,
                 .allowDuplicates = false,
                 .size = {7, 9},
                 .maxNumber = 30,
                 .maxPocketNumbers = 8,
                 .percentageNumbersInPocket = 70,
                 .percentageSevenNumbersEquation = 15,
                 .percentageDivisionMultiplicationSigns = 20},
                {.difficulty = PuzzleDifficulty::Hard,
                 .allowDuplicates = true,
                 .size = {9, 11},
                 .maxNumber = 48,
                 .maxPocketNumbers = 12,
                 .percentageNumbersInPocket = 50,
                 .percentageSevenNumbersEquation = 25,
                 .percentageDivisionMultiplicationSigns = 28},
                {.difficulty = PuzzleDifficulty::Expert,
                 .allowDuplicates = true,
                 .size = {11, 13},
                 .maxNumber = 72,
                 .maxPocketNumbers = 16,
                 .percentageNumbersInPocket = 55,
                 .percentageSevenNumbersEquation = 35,
                 .percentageDivisionMultiplicationSigns = 38},
            }};
}

const CrossMathDifficultyConfig* CrossMathGenerationSo::ConfigByDifficulty(
    PuzzleDifficulty difficulty) const {
    const auto found =
        std::ranges::find(difficultyConfigs, difficulty, &CrossMathDifficultyConfig::difficulty);
    // The pointer leads into this object's own list, so it must not outlive the object or a change
    // to the list. If a difficulty were listed twice, the first entry would win.
    return found == difficultyConfigs.end() ? nullptr : &*found;
}
