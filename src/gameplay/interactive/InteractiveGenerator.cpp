/*
 * Makes puzzles by trial. It draws six different numbers, tries random chains on them until one
 * ends on an acceptable target, and discards the set if that target takes just one step. The chain
 * then becomes the written solution. A failed draw travels up as an empty optional and uses up one
 * of a fixed number of attempts, so Generate ends with a puzzle or with null.
 */
#include "gameplay/interactive/InteractiveGenerator.h"

#include <cmath>

#include "framework/utility/ListExtensions.h"

using namespace InteractiveCalculationUtils;

namespace {

using Config = InteractivePuzzleDifficultyConfig;

// At worst, 100 sets with 100 chains each make 10,000 chains before Generate gives up.
constexpr int MaxNumberSets = 100;
constexpr int MaxChainsPerSet = 100;
constexpr int MaxDrawsPerRange = 100;
/// The share of the solution's lines that the hint gives away, rounded up.
constexpr double HintShare = 0.3;

struct Step {
    int first;
    MathOperation operation;
    int second;
    int result;
};

/// Each step goes on from the result of the one before.
using Chain = QList<Step>;

bool IsWorkable(const Config& config) {
    // A chain uses one number more than it has steps, so five steps take all six tiles. At least
    // one step is needed for the chain to have a last result.
    return config.smallNumbersCount + config.mediumNumbersCount <= TileCount && config.minOperations >= 1 &&
           config.minOperations <= config.maxOperations && config.maxOperations < TileCount &&
           std::max({config.smallNumberMax, config.mediumNumberMax, config.bigNumberMax}) <= LargestEntry;
}

// `count` is the size the whole list should reach, not how many to add: with 3 small and 2 medium
// numbers the second call asks for 5. Duplicates of earlier ranges are skipped as well, and a
// range with too few values fails once its draws run out.
bool FillWithDistinct(QList<int>& numbers, int count, int min, int max) {
    for (int draw = 0; draw < MaxDrawsPerRange && numbers.size() < count; ++draw) {
        // Range leaves out its upper end, hence the + 1.
        const int number = SharedRandom::Range(min, max + 1);
        if (!numbers.contains(number)) numbers.append(number);
    }
    return numbers.size() == count;
}

std::optional<QList<int>> GetNumbers(const Config& config) {
    const int smallAndMedium = config.smallNumbersCount + config.mediumNumbersCount;
    QList<int> numbers;
    const bool isFull =
        FillWithDistinct(numbers, config.smallNumbersCount, config.smallNumberMin, config.smallNumberMax) &&
        FillWithDistinct(numbers, smallAndMedium, config.mediumNumberMin, config.mediumNumberMax) &&
        FillWithDistinct(numbers, TileCount, config.bigNumberMin, config.bigNumberMax);
    return isFull ? std::optional(numbers) : std::nullopt;
}

std::optional<qint64> ApplyOperation(int a, int b, MathOperation operation, const Config& config) {
    const std::optional<qint64> result = TryPerformOperation(operation, a, b);
    const bool grows = operation == MathOperation::Multiplication || operation == MathOperation::Addition;
    // The limit itself is refused: with 300, 15 x 20 fails and 13 x 23 = 299 passes. Quotients and
    // differences need no limit, being no larger than the first number.
    return grows && result >= config.maxOperationResult ? std::nullopt : result;
}

/// Any of the allowed operations that fit the pair, each as likely as the others.
std::optional<Step> DrawStep(int a, int b, const Config& config) {
    QList<MathOperation> operations = config.allowedOperations;
    ListExtensions::Shuffle(operations);
    // Taking the first fit in shuffled order makes the choice even among the operations that fit.
    for (MathOperation operation : operations) {
        if (const std::optional<qint64> result = ApplyOperation(a, b, operation, config)) {
            return Step{a, operation, b, static_cast<int>(*result)};
        }
    }
    return std::nullopt;
}

// `remaining` is a copy that the chain uses up. From 20, 5 and 3 it may go 20 + 5 = 25 and then 25
// - 3 = 22, each result being the left operand of the next step.
std::optional<Chain> DrawChain(const Config& config, QList<int> remaining) {
    const int length = SharedRandom::Range(config.minOperations, config.maxOperations + 1);
    ListExtensions::Shuffle(remaining);

    Chain chain;
    int current = remaining.takeLast();
    while (chain.size() < length) {
        const std::optional<Step> step = DrawStep(current, remaining.takeLast(), config);
        if (!step) return std::nullopt;
        chain.append(*step);
        current = step->result;
    }
    const bool isInRange = current >= config.minTargetValue && current <= config.maxTargetValue;
    // A target equal to an unused number is refused, since it would stand on the board from the
    // start.
    return isInRange && !remaining.contains(current) ? std::optional(chain) : std::nullopt;
}

std::optional<Chain> SolveEquation(const Config& config, const QList<int>& numbers) {
    for (int attempt = 0; attempt < MaxChainsPerSet; ++attempt) {
        if (std::optional<Chain> chain = DrawChain(config, numbers)) return chain;
    }
    return std::nullopt;
}

/// False if one operation on two of the numbers gives the target, be it only a rounded-down quotient.
bool IsEquationSafe(const QList<int>& numbers, int target) {
    for (int a : numbers) {
        for (int b : numbers) {
            // The numbers are distinct, so equal values mean the same tile. Both orders of a pair
            // come up, which covers a - b and b - a.
            if (a == b) continue;
            if (a * b == target || a + b == target || a - b == target || (b != 0 && a / b == target)) {
                return false;
            }
        }
    }
    return true;
}

std::shared_ptr<InteractiveCalculationSo> MakePuzzle(PuzzleDifficulty difficulty, QList<int> numbers,
                                                     const Chain& chain) {
    QStringList solution;
    for (const Step& step : chain) solution.append(StepLine(step.operation, step.first, step.second));
    // Two or three steps give one hint line, and four or five give two: 0.3 x 4 = 1.2 rounds up to
    // 2.
    const QStringList hint = solution.first(std::ceil(HintShare * solution.size()));

    // Sorting cannot break the solution, whose lines name numbers and not positions.
    std::ranges::sort(numbers, std::greater());
    return InteractiveCalculationSo::CreateInstance(
        difficulty, SharedRandom::NewUuid(), QString::number(chain.last().result), numbers, hint, solution);
}

} // namespace

std::shared_ptr<InteractiveCalculationSo> InteractiveGenerator::Generate(const Config& config) {
    if (!IsWorkable(config)) return nullptr;
    for (int attempt = 0; attempt < MaxNumberSets; ++attempt) {
        const std::optional<QList<int>> numbers = GetNumbers(config);
        const std::optional<Chain> chain = numbers ? SolveEquation(config, *numbers) : std::nullopt;
        // A target within one step costs the whole set, and the next attempt draws new numbers.
        if (chain && IsEquationSafe(*numbers, chain->last().result)) {
            return MakePuzzle(config.difficulty, *numbers, *chain);
        }
    }
    return nullptr;
}
