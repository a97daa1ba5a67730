/*
 * Plays NumbersSum boards by tapping the running game as a player would, then compares what is
 * drawn, heard, paid and reported with what the rules demand. Most tests first store a small board
 * with known answers as an Endless game and resume it. The faces of digits and targets are read
 * back as short strings, so one comparison covers the whole board. Quick taps are followed at once
 * by the next step, so they can land while something is still moving.
 */
#include "support/GameTest.h"
#include "support/NumbersSumPlayer.h"

namespace {

using enum NumbersSumCellDisplayStatus;
using testing::Contains;
using testing::Not;

class NumbersSum : public Journey {
protected:
    /// Resumes a board with two solutions. Its own keeps the 4s at the top left and in the middle, and the 9.
    ///
    ///     4 4 1
    ///     4 4 2
    ///     3 5 9
    void PlayKnownBoard() {
        // The first index is the column, so each inner list reads downwards. The digits with x ==
        // y form the stored solution, 4, 4 and 9, which are also the targets of the columns and of
        // the rows. The two other 4s give the same sums.
        const int columns[3][3] = {{4, 4, 3}, {4, 4, 5}, {1, 2, 9}};
        NumbersSumCells cells;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                cells.append(std::make_shared<NumbersSumCellData>(columns[x][y], QPoint(x, y), x == y));
            }
        }
        GameManager::Instance().AddPuzzleInStorage(
            GamePlayType::Endless,
            NumbersSumPuzzleSo::CreateInstance(PuzzleDifficulty::Easy, "id", {3, 3}, cells));
        Resume();
    }

    void Resume() {
        game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Easy);
        game.Tap("resumeButton");
    }

    const NumbersSumCells& Digits() { return game.Puzzle<NumbersSumPuzzleSo>().Cells(); }
    // Counts down the columns in the order in which PlayKnownBoard appends them, so Digit(2, 1) is
    // number 7. It fits a board of three rows.
    NumbersSumCellPtr Digit(int x, int y) { return Digits()[3 * x + y]; }

    /// What the digits show, column by column: o for kept, x for erased, a capital for locked.
    QString Marks() {
        QString marks;
        for (QQuickItem* digit : game.FindAll("sumDigit")) {
            const QObject* face = digit->property("face").value<QObject*>();
            const double kept = face->property("kept").toDouble();
            const double erased = face->property("erased").toDouble();
            // Equal amounts of both mean that there is no mark. A question mark stands for one
            // still being drawn, so a test that reads too early fails instead of passing by luck.
            const QString mark = kept == erased ? "." : kept == 1 ? "o" : erased == 1 ? "x" : "?";
            marks += face->property("locked").toBool() ? mark.toUpper() : mark;
        }
        return marks;
    }

    /// What the targets show, columns first: ! for wrong and + for correct.
    QString Targets() {
        QStringList targets;
        for (QQuickItem* target : game.FindAll("sumTarget")) {
            const QObject* face = target->childItems().first();
            const char* sign = face->property("isWrong").toBool()     ? "!"
                               : face->property("isCorrect").toBool() ? "+"
                                                                      : "";
            targets.append(game.TextOf(target) + sign);
        }
        return targets.join(' ');
    }
};

TEST_F(NumbersSum, APuzzleOfEachDifficultyIsSolvedFromHome) {
    game.RestartWithoutRewardPopups();
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        game.StartEndless(PuzzleCategory::NumbersSum, difficulty);
        EXPECT_EQ(Marks(), QString(Digits().size(), '.'));
        SolveNumbersSum(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.CollectWinCoins();
        game.Tap("homeButton");
    }
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 4);
}

TEST_F(NumbersSum, APressMarksADigitAtOnceAndRatesItsColumnAndRow) {
    PlayKnownBoard();
    EXPECT_EQ(Targets(), "4 4 9 4 4 9");
    game.services.speaker.played.clear();

    game.Press(game.CenterOf(SumDigitOf(game, Digit(1, 2))));
    EXPECT_EQ(Targets(), "4 4! 9 4 4 9");
    game.Release();

    // The eraser is in hand at once, but the switch and the digit finish moving before they listen again.
    game.QuickTap("toolSwitch");
    game.QuickTap("toolSwitch");
    game.QuickTap(SumDigitOf(game, Digit(1, 2)));
    game.Tap(SumDigitOf(game, Digit(2, 2)));
    EXPECT_EQ(Marks(), ".....o..x");
    // With the 9 erased, the right column can reach at most 1 + 2 = 3 and the bottom row 3 + 5 =
    // 8. Neither can make 9 any more, so both turn wrong although they still have undecided
    // digits.
    EXPECT_EQ(Targets(), "4 4! 9! 4 4 9!");

    game.Tap(SumDigitOf(game, Digit(2, 2)));
    // Three sounds for six touches: the second tap on the switch, the quick tap on the 5 and the
    // repeated erasing of the 9 change nothing and stay silent.
    EXPECT_THAT(game.services.speaker.played, ElementsAre("key", "switch", "key"));

    SettleSumDigits(game, {Digit(0, 2), Digit(1, 2), Digit(2, 2)});
    // A plus needs the right sum and no undecided digit. The bottom row has both. The right column
    // keeps its 9, but its 1 and 2 are still open.
    EXPECT_EQ(Targets(), "4 4 9 4 4 9+");
}

TEST_F(NumbersSum, TheToolSwitchIsLeftAloneWhileThePageMovesAndOnceThePuzzleIsSolved) {
    QStringList& sounds = game.services.speaker.played;
    PlayKnownBoard();
    game.QuickTap("backArrow");
    game.QuickTap("toolSwitch");
    game.Wait(TestGame::ReactionTime);
    EXPECT_THAT(sounds, Not(Contains("switch")));

    Resume();
    SettleSumDigits(game, Digits());
    sounds.clear();
    game.QuickTap("toolSwitch");
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_THAT(sounds, Not(Contains("switch")));
}

TEST_F(NumbersSum, AnotherSolutionWinsTooAfterAMomentInWhichNothingChanges) {
    PlayKnownBoard();
    SettleSumDigits(game, {Digit(0, 2), Digit(1, 2), Digit(2, 0), Digit(2, 1), Digit(2, 2)});
    // The 4s trade places with their mirror images. Every line still adds up to its target, so the
    // puzzle is solved although these marks differ from the stored solution.
    for (int i : {0, 1}) MarkSumDigit(game, Digit(i, i), Erased);
    for (int i : {0, 1}) MarkSumDigit(game, Digit(i, 1 - i), Active);

    game.QuickTap(SumDigitOf(game, Digit(2, 0)));
    game.QuickTap("hintButton");
    game.Wait(0.35);
    EXPECT_EQ(Marks(), "xoxoxxxxo");
    EXPECT_THAT(Reported("PuzzleCompleted"), IsEmpty());

    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 1);
}

TEST_F(NumbersSum, AHintLocksADigitForItsPriceAndNeedsTheCoins) {
    game.RestartWithCoins(50);
    PlayKnownBoard();
    SettleSumDigits(game, Digits().sliced(1));
    MarkSumDigit(game, Digit(2, 2), Erased);
    game.Tap("hintButton");
    // The hint costs 50 - 12 = 38 coins, so the 12 that remain cannot pay for the second one.
    EXPECT_EQ(game.TextOf("coins"), "12");
    EXPECT_EQ(Reported("HintUsed").size(), 1);

    game.Tap(SumDigitOf(game, Digit(0, 0)));
    game.Tap("hintButton");
    EXPECT_TRUE(game.IsOpen(Popup::GetMoreCoins));
    // The hint took the one undecided digit, the first 4, and left the wrongly erased 9 alone. The
    // later tap on the locked 4 changed nothing.
    EXPECT_EQ(Marks(), "Oxxxoxxxx");
    EXPECT_EQ(Targets(), "4+ 4+ 9! 4+ 4+ 9!");
}

TEST_F(NumbersSum, AHintOverrulesAMistakeThatIsStillBeingDrawnAndCanWin) {
    PlayKnownBoard();
    SettleSumDigits(game, Digits().sliced(1));
    MarkSumDigit(game, Digit(0, 0), Erased);
    game.Wait(0.1);
    game.QuickTap("hintButton");
    game.Wait(0.35);
    EXPECT_EQ(Marks(), "Oxxxoxxxo");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(NumbersSum, ASkippedPuzzleMakesWayForAFreshBoard) {
    PlayKnownBoard();
    game.Tap("hintButton");
    game.Tap("skipButton");
    game.Tap("confirmSkip");
    game.Tap("newGameButton");
    game.Tap("pickEasy");
    // The known board has nine digits, so sixteen blank ones show that a new puzzle has come, not
    // the old one with its marks wiped.
    EXPECT_EQ(Marks(), QString(4 * 4, '.'));
    EXPECT_EQ(game.FindAll("sumTarget").size(), 4 + 4);
}

TEST_F(NumbersSum, ARestartKeepsTheMarksLocksAndTimeAndHandsBackThePencil) {
    PlayKnownBoard();
    SettleSumDigits(game, Digits().first(3));
    MarkSumDigit(game, Digit(2, 2), Erased);
    game.Tap("hintButton");
    game.Wait(60);
    const QString marks = Marks();
    const QString targets = Targets();

    game.Restart();
    Resume();
    EXPECT_EQ(Marks(), marks);
    EXPECT_EQ(Targets(), targets);
    EXPECT_EQ(game.FindAll("lockMark").size(), 1);
    EXPECT_GT(game.Puzzle<NumbersSumPuzzleSo>().CurrentTime(), 60);

    // Picks up the eraser just before leaving. The 9 is already erased, so the tap after resuming
    // can circle it only if the pencil is back in hand.
    game.Tap("toolSwitch");
    game.Tap("backArrow");
    Resume();
    game.Tap(SumDigitOf(game, Digit(2, 2)));
    EXPECT_TRUE(Marks().endsWith('o'));
    SolveNumbersSum(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(NumbersSum, APuzzleParkedRightAfterItsLastMarkIsWonOnResuming) {
    PlayKnownBoard();
    SettleSumDigits(game, Digits());
    game.Restart();
    Resume();
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

} // namespace
