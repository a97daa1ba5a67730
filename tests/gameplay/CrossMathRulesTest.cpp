/*
 * Checks the CrossMath rules from generation to saving. Boards are generated from fixed seeds and
 * every equation is recalculated by IsTrue, which shares no code with the game's own check.
 * Further tests cover filling a single line, placing cells and pocket tiles, and refusing damaged
 * saves. The saves start from one sound ring puzzle that is encoded to JSON, edited as text and
 * decoded again.
 */
#include <QJsonDocument>

#include "engine/SharedRandom.h"
#include "gameplay/crossmath/CrossMathGenerator.h"
#include "gameplay/crossmath/CrossMathLayout.h"
#include "gameplay/crossmath/CrossMathLineNumbers.h"
#include "support/CrossMathRing.h"
#include "support/GameTest.h"

namespace {

using namespace CrossMathUtils;
using enum PuzzleDifficulty;

/// Works a line out apart from the game's own check. Its signs are of one strength.
bool IsTrue(const QList<int>& line) {
    // Numbers stand at even places and signs at odd ones, worked from left to right: 12 / 4 x 5 =
    // 15 goes 12, 3, 15. Doubles are used because all four results are calculated at each step,
    // even a division by zero that the sign does not ask for. If the sign does ask for it, the
    // infinity or NaN can never equal the last number.
    double value = line.first();
    for (qsizetype place = 1; line[place] != Equals; place += 2) {
        const double operand = line[place + 1];
        const QMap<int, double> results{{Plus, value + operand},
                                        {Minus, value - operand},
                                        {Times, value * operand},
                                        {Division, value / operand}};
        value = results[line[place]];
        // A negative or fractional result on the way makes the line false even if the end would
        // fit: 3 - 5 + 2 = 0 fails at -2.
        if (value < 0 || value != std::floor(value)) return false;
    }
    return value == line.last();
}

// The parameter is the difficulty, so the test below runs once for each one listed in the
// instantiation.
class CrossMathBoards : public testing::TestWithParam<PuzzleDifficulty> {};

TEST_P(CrossMathBoards, KeepTheirInvariantsAndAreTrueUnderTheirOwnSolution) {
    const auto designed = CrossMathGenerationSo::Designed();
    const CrossMathDifficultyConfig& config = *designed.ConfigByDifficulty(GetParam());
    // Counted over all seeds, and as doubles so that the share at the end is not cut to a whole
    // number.
    double lines = 0;
    double productLines = 0;

    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SharedRandom::Seed(seed);
        const auto puzzle = CrossMathGenerator::GeneratePuzzle(designed, GetParam());
        ASSERT_TRUE(puzzle);
        ASSERT_NO_THROW(puzzle->Validate());
        // A rectangle of width 7 at the origin holds x from 0 to 6, so one is taken off the grid
        // size. A grid of 7 passes and one of 8 does not.
        ASSERT_TRUE(QRect({0, 0}, config.size).contains(puzzle->GridSize() - QPoint(1, 1)));

        QHash<QPoint, int> solution;
        QList<int> pocket;
        for (const CrossMathCellPtr& cell : puzzle->Cells()) {
            ASSERT_LE(cell->Value(), config.maxNumber);
            ASSERT_EQ(cell->InPocket(), cell->IsInteractable());
            // Signs are cells too, so this map gives the equations below both their numbers and
            // their signs.
            solution[cell->CorrectIndex()] = cell->Value();
            if (cell->InPocket()) pocket.append(cell->Value());
        }
        ASSERT_GE(pocket.size(), 2);
        ASSERT_LE(pocket.size(), config.maxPocketNumbers);
        // Turning the pocket into a set drops duplicates, so the sizes agree only if its numbers
        // all differ.
        ASSERT_TRUE(config.allowDuplicates || QSet(pocket.begin(), pocket.end()).size() == pocket.size());

        for (const CrossMathLineEquation& line : puzzle->LineEquations()) {
            QList<int> values;
            for (QPoint position : line.cellsEquation) values.append(solution[position]);
            ASSERT_TRUE(IsTrue(values));
            ++lines;
            // The first sign speaks for the whole line, since a line does not mix the two
            // strengths.
            productLines += values[1] == Times || values[1] == Division;
        }
    }
    // A configured 40 percent would accept a share from 0.3 to 0.5.
    EXPECT_NEAR(productLines / lines, config.percentageDivisionMultiplicationSigns / 100.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(CrossMath, CrossMathBoards, testing::Values(Easy, Medium, Hard, Expert),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

TEST(CrossMathGenerator, GivesNoPuzzleWithoutAConfigABoardOrRoomForALine) {
    CrossMathGenerationSo data = CrossMathGenerationSo::Designed();
    // The changes pile up on the same data, so each call asks for a difficulty that the earlier
    // changes have left alone.
    data.difficultyConfigs.removeLast();
    EXPECT_FALSE(CrossMathGenerator::GeneratePuzzle(data, Expert));
    // The shortest equation, a sign b = c, takes five cells, so a side of four has no room for it.
    data.difficultyConfigs.first().size = {4, 4};
    EXPECT_FALSE(CrossMathGenerator::GeneratePuzzle(data, Easy));
    data.maxRetries = 0;
    EXPECT_FALSE(CrossMathGenerator::GeneratePuzzle(data, Medium));
}

TEST(CrossMathGenerator, KeepsCrossingNumbersAndLeavesAnImpossibleLineAsItWas) {
    // Zero marks a cell still to be filled, while the others are numbers fixed by crossing lines.
    // Here 12 / 4 = 3 and 3 x 5 = 15, so only 4 fits.
    std::vector line{12, Division, 0, Times, 5, Equals, 15};
    EXPECT_TRUE(CrossMathLineNumbers::GenerateNumbersForCells(line, 20));
    EXPECT_THAT(line, ElementsAre(12, Division, 4, Times, 5, Equals, 15));

    // 3 - 5 is already below zero, so no number in the blank can help.
    const std::vector belowZero{3, Minus, 5, Plus, 0, Equals, 0};
    line = belowZero;
    EXPECT_FALSE(CrossMathLineNumbers::GenerateNumbersForCells(line, 20));
    EXPECT_EQ(line, belowZero);
}

TEST(CrossMathLayout, CentresTheLargestCellsThatFit) {
    // Seven columns have six gaps of 3, hence the extra 18, and leave 578 / 7, about 82.6. Five
    // rows would allow (592 - 12) / 5 = 116, so the width decides.
    const auto board = CrossMathLayout::OfBoard({578 + 18, 592}, {7, 5}, 3);
    EXPECT_DOUBLE_EQ(board.cellSize, 578.0 / 7);
    EXPECT_EQ(board.PositionOf(QPoint(3, 2)), QPointF(0, 0));
    // Positions are measured from the centre with y pointing up, so a lower row has a negative y.
    EXPECT_EQ(board.PositionOf(QPoint(4, 3)), QPointF(1, -1) * (board.cellSize + 3));

    // Two rows with a gap of 20 give (300 - 20) / 2 = 140. Six such tiles fit in a row, at steps
    // of 160 from -400 to 400. Tile 7 is therefore second in the lower row, which fills from the
    // left: -400 + 160 = -240.
    const auto pocket = CrossMathLayout::OfPocket({1000, 300}, 8, 20, 200);
    EXPECT_EQ(pocket.cellSize, 140);
    EXPECT_EQ(pocket.PositionOf(5), QPointF(400, 80));
    EXPECT_EQ(pocket.PositionOf(7), QPointF(-240, -80));
    EXPECT_EQ(CrossMathLayout::OfPocket({1000, 300}, 1, 20, 200).PositionOf(0), QPointF(0, 0));
}

TEST(CrossMathRecord, ADamagedOneIsRefusedWithItsReason) {
    const struct {
        QByteArray from, to, reason;
    } damages[] = {
        {R"("CrossMath")", R"("Sticks")", "not a CrossMath puzzle"},
        {R"("gridSize":[5,5])", R"("gridSize":[0,5])", "do not span the grid"},
        {R"("gridIndexes":[[0,0],)", R"("gridIndexes":[)", "not those of the grid"},
        {"[4,4]", "[4,2000000000]", "too far out"},
        {"[4,4]", "[4,3]", "two cells belong in one place"},
        {R"(,{"CellsEquation":[[0,4],[1,4],[2,4],[3,4],[4,4]]})", "", "in no equation"},
        {R"("lineEquations":[)", R"("lineEquations":[{"CellsEquation":[]},)", "wrong length"},
        {R"("Value":-96)", R"("Value":-100)", "malformed equation"},
        {R"("CellsEquation":[[0,0],[1,0],[2,0])", R"("CellsEquation":[[2,0],[1,0],[0,0])",
         "not a row or a column"},
        {R"("Value":8)", R"("Value":9)", "the solution is false"},
        {R"("CurrentIndex":[4,0])", R"("CurrentIndex":[-1,-1])", "a fixed cell has moved"},
        {R"(false,"Value":-100)", R"(true,"Value":-100)", "a sign is movable"},
        {"[-1,-1]", "[4,0]", "outside the blanks"},
        {"[-1,-1]", "[2,0]", "two tiles lie in one blank"},
        {R"("historyMoves":[])", R"("historyMoves":[{"CorrectCellPosition":[2,2]}])", "names no cell"},
    };
    // Compact output has no spaces, which the fragments above depend on. A fragment that matched
    // nothing would leave the save sound, and the expected exception would not come.
    const QByteArray sound = QJsonDocument(Json::Encode<PuzzlePtr>(CrossMathRing::Create()).toObject())
                                 .toJson(QJsonDocument::Compact);
    const auto load = [](const QByteArray& text) {
        Json::Decode<PuzzlePtr>(QJsonDocument::fromJson(text).object());
    };

    EXPECT_NO_THROW(load(sound));
    for (const auto& damage : damages) {
        EXPECT_THAT([&] { load(QByteArray(sound).replace(damage.from, damage.to)); },
                    testing::ThrowsMessage<SaveFormatError>(testing::HasSubstr(damage.reason.toStdString())));
    }
}

TEST(CrossMathRecord, DiffersFromATwinUntilItTakesOverItsCells) {
    const auto puzzle = CrossMathRing::Create();
    const auto twin = CrossMathRing::Create();
    // Two rings from the same call still count as different until one is updated from the other.
    EXPECT_TRUE(puzzle->IsDataDifferent(twin.get()));
    puzzle->UpdateAsset(*twin);
    EXPECT_FALSE(puzzle->IsDataDifferent(twin.get()));
}

} // namespace
