/*
 * Checks the number-sum board, where digits are kept or erased until each row and column meets its
 * target. Small boards written as strings of marks test the rating of lines and the choice of
 * hints. Damaged saves must be refused, and generated boards must be solved by their own solution
 * and by nothing short of it. The last test feeds the generator configs that it has to retry or
 * give up on.
 */
#include "gameplay/numberssum/NumbersSumRules.h"

#include <QJsonDocument>

#include "engine/SharedRandom.h"
#include "gameplay/numberssum/NumbersSumGeneration.h"
#include "support/GameTest.h"

namespace {

using namespace NumbersSumRules;
using Status = NumbersSumCellDisplayStatus;
using State = NumbersSumMainCellState;

/// A board whose first row and first column, both 1 2 3, can each meet their target of 3 in two ways.
/// The marks go row by row: o for kept, x for erased, a dot for undecided.
std::shared_ptr<NumbersSumPuzzleSo> Board(QString marks) {
    // Read row by row, the board is 1 2 3, 2 4 5, 3 6 7. The solution keeps 3, 4 and 3, so the
    // targets are 3, 4, 3 for the rows and for the columns.
    const QString digits = "123245367";
    const QString solution = "xxoxoxoxx";
    // Spaces only separate the rows for the reader. They must go before indexing, which expects
    // nine marks.
    marks.remove(' ');
    NumbersSumCells cells;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Cells are stored column by column while the strings run row by row, so the index is
            // calculated from both coordinates.
            const int i = 3 * y + x;
            cells.append(std::make_shared<NumbersSumCellData>(digits[i].digitValue(), QPoint(x, y),
                                                              solution[i] == 'o'));
            if (marks[i] != '.')
                cells.last()->UpdateDisplayStatus(marks[i] == 'o' ? Status::Active : Status::Erased);
        }
    }
    return NumbersSumPuzzleSo::CreateInstance(PuzzleDifficulty::Easy, "id", {3, 3}, cells);
}

TEST(NumbersSumRules, ALineIsWrongAsSoonAsItCannotWorkAndCorrectOnlyWhenDecided) {
    // The row is 1 2 3 with target 3. "..o" already has its sum but is undecided, and "..x" can
    // still become 1 + 2. "o.o" is at 4, and "x.x" has only 2 left, so both are wrong early. "oox"
    // is correct though the solution keeps the 3 instead.
    const std::pair<QString, State> firstRows[] = {
        {"...", State::Default}, {"..o", State::Default}, {"..x", State::Default}, {"o.o", State::Wrong},
        {"x.x", State::Wrong},   {"oxx", State::Wrong},   {"xxo", State::Correct}, {"oox", State::Correct},
    };
    for (const auto& [marks, state] : firstRows) {
        EXPECT_EQ(Rate(Row(*Board(marks + "......"), 0)), state) << marks.toStdString();
    }
}

TEST(NumbersSumRules, AHintPrefersUndecidedDigitsThenWrongColumnsThenWrongRows) {
    // Positions are written as column, row. The first board has two undecided cells, and these
    // win. In the second, columns 1 and 2 miss their targets, and the candidates are their cells
    // that differ from the solution. In the third all columns are right, so the differing cells of
    // the wrong rows are taken.
    const std::pair<QString, QStringList> candidates[] = {
        {"ooo x.x .xx", {"0,2", "1,1"}},
        {"oox oox xxx", {"1,0", "2,0"}},
        {"oxo oox xxx", {"0,0", "0,1", "0,2"}},
    };
    SharedRandom::Seed(1);
    for (const auto& [marks, expected] : candidates) {
        QSet<QString> hinted;
        // The pick among equal candidates is random, so a hundred draws gather them all and would
        // also bring up one that does not belong.
        for (int draw = 0; draw < 100; ++draw) {
            const QPoint position = HintCandidate(*Board(marks))->position;
            hinted.insert(QString("%1,%2").arg(position.x()).arg(position.y()));
        }
        EXPECT_THAT(hinted.values(), testing::UnorderedElementsAreArray(expected)) << marks.toStdString();
        EXPECT_FALSE(IsSolved(*Board(marks)));
    }
    // A solved board has nothing left to hint at.
    EXPECT_EQ(HintCandidate(*Board("xxo xox oxx")), nullptr);
}

TEST(NumbersSumRecord, ADamagedBoardIsRefused) {
    // A size of [-3,-3] still multiplies to nine, the number of cells, so the count alone would
    // not catch it. Moving [2,2] to [2,1] puts two cells in one place.
    const std::pair<QByteArray, QByteArray> edits[] = {
        {R"("boardSize":[3,3])", R"("boardSize":[3,4])"},
        {R"("boardSize":[3,3])", R"("boardSize":[-3,-3])"},
        {R"("boardSize":[3,3])", R"("boardSize":[4,4])"},
        {R"("Position":[2,2])", R"("Position":[2,1])"},
        {R"("Number":7)", R"("Number":10)"},
        {R"("Number":7)", R"("Number":0)"},
        {R"("IsLocked":false)", R"("IsLocked":true)"},
        {R"("CorrectDisplayStatus":"Active")", R"("CorrectDisplayStatus":"Default")"},
        {R"("currentTime":0)", R"("currentTime":-1)"},
        {R"("NumbersSum")", R"("CrossMath")"},
    };
    const QByteArray saved = QJsonDocument(Json::Encode<PuzzlePtr>(Board("o.. ... ..x")).toObject())
                                 .toJson(QJsonDocument::Compact);
    const auto load = [](const QByteArray& text) {
        Json::Decode<PuzzlePtr>(QJsonDocument::fromJson(text).object());
    };

    EXPECT_NO_THROW(load(saved));
    for (const auto& [sound, damaged] : edits) {
        EXPECT_THROW(load(QByteArray(saved).replace(sound, damaged)), SaveFormatError) << damaged.data();
    }
}

std::shared_ptr<NumbersSumPuzzleSo> Generate(const NumbersSumGeneration& generator,
                                             PuzzleDifficulty difficulty) {
    // The cast passes a null pointer on as null, which the tests use to recognise a failed
    // generation.
    return std::static_pointer_cast<NumbersSumPuzzleSo>(generator.GeneratePuzzle(difficulty));
}

void ExpectEveryLineToHaveATarget(const NumbersSumPuzzleSo& puzzle) {
    // One index serves for rows and columns, so the board has to be square.
    for (int line = 0; line < puzzle.BoardSize().x(); ++line) {
        EXPECT_GT(TargetOf(Column(puzzle, line)), 0);
        EXPECT_GT(TargetOf(Row(puzzle, line)), 0);
    }
}

TEST(NumbersSumGenerator, EveryBoardIsSolvedByItsOwnSolutionAndGrowsWithTheDifficulty) {
    const LogCapture log;
    const NumbersSumGeneration generator;
    int side = 4;
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        for (int seed = 0; seed < 1000; ++seed) {
            SharedRandom::Seed(seed);
            const auto puzzle = Generate(generator, difficulty);
            ASSERT_NE(puzzle, nullptr);
            ASSERT_NO_THROW(Json::Decode<PuzzlePtr>(Json::Encode<PuzzlePtr>(puzzle)));
            ASSERT_EQ(puzzle->Difficulty(), difficulty);
            ASSERT_EQ(puzzle->BoardSize(), QPoint(side, side));
            ExpectEveryLineToHaveATarget(*puzzle);

            for (const NumbersSumCellPtr& cell : puzzle->Cells()) {
                // Asserted before each cell is set, so the board may count as solved only once the
                // last cell is decided, even if the sums fit earlier.
                ASSERT_FALSE(IsSolved(*puzzle)) << seed;
                cell->UpdateDisplayStatus(cell->correctDisplayStatus);
            }
            ASSERT_TRUE(IsSolved(*puzzle)) << seed;
        }
        // Boards grow by one with each difficulty, starting at 4 x 4.
        ++side;
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST(NumbersSumGenerator, ASparseConfigIsRetriedAndOneThatCannotWorkGivesNoPuzzle) {
    using enum PuzzleDifficulty;
    LogCapture log;
    // The Easy board keeps 35 percent of 16 cells, 5.6 cut to 5, which often leaves a row or
    // column empty and forces a retry. Medium keeps 2 of 9, too few for three rows. Hard has no
    // cells, and Expert has no config.
    const NumbersSumGeneration generator(
        {{{Easy, 4, 4, 35, 35}, {Medium, 3, 3, 25, 25}, {Hard, 0, 0, 50, 50}}});

    SharedRandom::Seed(1);
    for (int draw = 0; draw < 50; ++draw) {
        const auto puzzle = Generate(generator, Easy);
        ASSERT_NE(puzzle, nullptr);
        ExpectEveryLineToHaveATarget(*puzzle);
        EXPECT_EQ(
            std::ranges::count(puzzle->Cells(), Status::Active, &NumbersSumCellData::correctDisplayStatus),
            5);
    }
    EXPECT_GT(log.Take("Numbers sum data is not valid"), 0);

    EXPECT_EQ(Generate(generator, Medium), nullptr);
    // The exact count shows that each attempt was used, and that the first Take removed the Easy
    // entries.
    EXPECT_EQ(log.Take("Numbers sum data is not valid"), NumbersSumGeneration::MaxAttempts);
    EXPECT_EQ(Generate(generator, Hard), nullptr);
    EXPECT_EQ(Generate(generator, Expert), nullptr);
}

} // namespace
