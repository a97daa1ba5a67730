/*
 * Checks the interactive calculation puzzle, in which two tiles are combined into one until the
 * target is reached. The tests cover the single operation, the comparison of records, the refusal
 * of damaged saves and the generator. Generated puzzles are replayed from their own solution
 * lines, and the damaged saves are edits of the half-played puzzle's JSON.
 */
#include <QJsonDocument>

#include "engine/SharedRandom.h"
#include "gameplay/interactive/InteractiveGenerator.h"
#include "support/GameTest.h"

namespace {

using enum MathOperation;
using Config = InteractivePuzzleDifficultyConfig;
using InteractiveCalculationUtils::PlayLines;
using InteractiveCalculationUtils::TryPerformOperation;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Both ends are included.
auto Between(int min, int max) { return AllOf(Ge(min), Le(max)); }

// Pairs are tried in both orders, since subtraction and division depend on it. Comparing values is
// enough to keep a tile from meeting itself only because the tiles all differ, which the caller
// asserts first. A refused operation gives an empty optional, which equals no target.
bool IsOneStepAway(const QList<int>& numbers, int target) {
    for (MathOperation operation : AllValuesOf<MathOperation>()) {
        for (int a : numbers) {
            for (int b : numbers) {
                if (a != b && TryPerformOperation(operation, a, b) == target) return true;
            }
        }
    }
    return false;
}

/// Two moves have been played: 999 x 998, and that times 997.
std::shared_ptr<InteractiveCalculationSo> HalfPlayed() {
    const auto puzzle = InteractiveCalculationSo::CreateInstance(
        PuzzleDifficulty::Hard, "id", "996", {999, 998, 997, 995, 993, 991}, {"999 - 998 = 1"},
        {"999 - 998 = 1", "1 + 995 = 996"});
    // A move names the first tile, the second tile, and the second one's value before and after.
    // The result stays on the second tile and the first is used up: 999 x 998 = 997002 lands on
    // tile 1, which then goes into tile 2 as 997002 x 997 = 994010994.
    puzzle->HistoryMoves() = {{0, 1, 998, 997'002}, {1, 2, 997, 994'010'994}};
    return puzzle;
}

TEST(InteractiveRules, OnlyWholeResultsFromTheLargerNumberAreAllowed) {
    // The first number may equal the second, so 8 - 8 = 0 and 8 / 8 = 1 are allowed. 0 / 8 is
    // refused although it is whole, because the first number is smaller, and division by zero
    // gives no result rather than failing.
    const struct {
        qint64 first;
        MathOperation operation;
        qint64 second;
        std::optional<qint64> result;
    } cases[] = {
        {3, Addition, 8, 11},    {3, Multiplication, 8, 24}, {8, Subtraction, 3, 5}, {8, Subtraction, 8, 0},
        {3, Subtraction, 8, {}}, {8, Division, 2, 4},        {8, Division, 8, 1},    {8, Division, 3, {}},
        {4, Division, 8, {}},    {0, Division, 8, {}},       {8, Division, 0, {}},   {0, Division, 0, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TryPerformOperation(each.operation, each.first, each.second), each.result)
            << each.first << NameOf(each.operation).toStdString() << each.second;
    }
}

TEST(InteractiveRules, ARecordDiffersByItsContentAndNotByItsProgress) {
    const auto puzzle = HalfPlayed();
    InteractiveCalculationSo copy;
    copy.UpdateAsset(*puzzle);
    EXPECT_FALSE(copy.IsDataDifferent(puzzle.get()));
    // The copy has no moves while the original has two, and still they do not differ: neither the
    // update nor the comparison takes in the history.
    EXPECT_THAT(copy.HistoryMoves(), IsEmpty());

    // The same six numbers in another order make a different record.
    const auto reordered = InteractiveCalculationSo::CreateInstance(
        PuzzleDifficulty::Hard, "id", "996", {991, 993, 995, 997, 998, 999}, {"999 - 998 = 1"},
        {"999 - 998 = 1", "1 + 995 = 996"});
    EXPECT_TRUE(copy.IsDataDifferent(reordered.get()));
}

TEST(InteractiveRules, ADamagedRecordIsRefused) {
    const QByteArray sound =
        QJsonDocument(Json::Encode<PuzzlePtr>(HalfPlayed()).toObject()).toJson(QJsonDocument::Compact);
    const auto load = [](const QByteArray& text) {
        Json::Decode<PuzzlePtr>(QJsonDocument::fromJson(text).object());
    };
    EXPECT_NO_THROW(load(sound));

    // The edits break in turn the category, the tiles (six of them, in range), the target, the
    // solution lines and the moves. Among the moves, first index 0 names the tile used up by the
    // first move, and index 6 lies past the last tile. The long edit divides 997002 by itself to
    // get 1, which is right as a sum but uses one tile twice.
    const std::pair<const char*, const char*> damages[] = {
        {R"("InteractiveCalculation")", R"("CrossMath")"},
        {",991]", "]"},
        {",991]", ",991,5]"},
        {",991]", ",1000]"},
        {",991]", ",-1]"},
        {R"("996")", R"("0996")"},
        {R"("996")", R"("994")"},
        {"1 + 995 = 996", "2 + 994 = 996"},
        {"1 + 995 = 996", "1 + 995 = 7"},
        {"1 + 995 = 996", "1 ? 995 = 996"},
        {R"("FirstHexagonIndex":1)", R"("FirstHexagonIndex":0)"},
        {R"("FirstHexagonIndex":1)", R"("FirstHexagonIndex":-1)"},
        {R"("SecondHexagonIndex":2)", R"("SecondHexagonIndex":6)"},
        {R"(2,"SecondHexagonInitialValue":997,"SecondHexagonUpdatedValue":994010994)",
         R"(1,"SecondHexagonInitialValue":997002,"SecondHexagonUpdatedValue":1)"},
        {R"(InitialValue":997)", R"(InitialValue":5)"},
        {"994010994", "994010995"},
    };
    for (const auto& [from, to] : damages) {
        EXPECT_THROW(load(QByteArray(sound).replace(from, to)), SaveFormatError) << from << " -> " << to;
    }
}

TEST(InteractiveGeneration, EveryPuzzleKeepsItsConfigAndIsSolvedByItsOwnLines) {
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        const Config config = InteractivePuzzleGenerationSo::ConfigByDifficulty(difficulty).value();
        const auto small = Between(config.smallNumberMin, config.smallNumberMax);
        const auto medium = Between(config.mediumNumberMin, config.mediumNumberMax);
        const auto big = Between(config.bigNumberMin, config.bigNumberMax);

        for (int seed = 0; seed < 1000; ++seed) {
            SCOPED_TRACE(NameOf(difficulty).toStdString() + ", seed " + std::to_string(seed));
            // Seeding inside the loop lets a failing puzzle be made again from the seed in the
            // trace.
            SharedRandom::Seed(seed);
            const auto puzzle = InteractiveGenerator::Generate(config);
            ASSERT_TRUE(puzzle);
            const QList<int> entries = puzzle->NumericalEntries();
            const int target = puzzle->TargetNumber().toInt();
            const QStringList lines = puzzle->SolutionExplained().split('\n');

            // Replays the solution on the tiles, so a line may use only numbers that are there at
            // that point.
            ASSERT_EQ(PlayLines(entries, lines), target);
            ASSERT_EQ(puzzle->Difficulty(), difficulty);
            ASSERT_THAT(entries, ElementsAre(big, medium, medium, small, small, small));
            // Finding no neighbours with a <= b means the tiles strictly descend, and so no number
            // occurs twice.
            ASSERT_EQ(std::ranges::adjacent_find(entries, std::less_equal()), entries.end());
            ASSERT_THAT(target, Between(config.minTargetValue, config.maxTargetValue));
            // The target must need at least two steps: it is neither a tile nor the result of one
            // operation on two tiles.
            ASSERT_FALSE(entries.contains(target) || IsOneStepAway(entries, target));
            ASSERT_THAT(lines.size(), Between(config.minOperations, config.maxOperations));
            // The hint is the first line of a solution with up to three lines, and the first two
            // lines of a longer one.
            ASSERT_EQ(puzzle->HintExplained(), lines.first(lines.size() <= 3 ? 1 : 2).join('\n'));
            for (const QString& line : lines)
                ASSERT_LT(line.section(' ', -1).toInt(), config.maxOperationResult);
        }
    }
}

TEST(InteractiveGeneration, AConfigThatCannotWorkGivesNoPuzzle) {
    // Fields not named here keep their defaults. The call below first shows that this config
    // works, so a failure further down comes from the fault put in.
    const Config sound{
        .minOperations = 2, .maxOperations = 3, .allowedOperations = AllValuesOf<MathOperation>()};
    SharedRandom::Seed(1);
    EXPECT_TRUE(InteractiveGenerator::Generate(sound));

    // Each step turns two tiles into one, so six tiles allow five steps at most and six is too
    // many. A range is too narrow when it holds fewer different numbers than there are tiles to
    // draw from it.
    const std::pair<const char*, void (*)(Config&)> faults[] = {
        {"one step", [](Config& config) { config.minOperations = config.maxOperations = 1; }},
        {"no step", [](Config& config) { config.minOperations = config.maxOperations = 0; }},
        {"more steps than tiles", [](Config& config) { config.minOperations = config.maxOperations = 6; }},
        {"no operation", [](Config& config) { config.allowedOperations = {}; }},
        {"seven numbers", [](Config& config) { config.smallNumbersCount = 5; }},
        {"too large a tile", [](Config& config) { config.bigNumberMin = config.bigNumberMax = 1000; }},
        {"too narrow a range", [](Config& config) { config.smallNumberMax = 2; }},
        {"only the limit itself",
         [](Config& config) { config.minTargetValue = config.maxTargetValue = 600; }},
    };
    for (const auto& [fault, spoil] : faults) {
        // A fresh copy for each case keeps the faults from adding up.
        Config config = sound;
        spoil(config);
        EXPECT_FALSE(InteractiveGenerator::Generate(config)) << fault;
    }
}

} // namespace
