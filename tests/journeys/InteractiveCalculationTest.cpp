/*
 * Plays InteractiveCalculation puzzles through the page, with taps, restarts and page changes, and
 * checks what the player sees. Most tests store a puzzle with known numbers, resume it and compare
 * the whole board as one string. PlayCalculation serves where a move should be over before the
 * next step, and BeginCalculation with a chosen wait where the test acts while a tile is still in
 * flight. A merged result takes the place of the second number, so tile indexes shift from move to
 * move.
 */
#include "gameplay/interactive/InteractivePuzzlesManager.h"
#include "support/GameTest.h"
#include "support/InteractiveCalculationPlayer.h"

namespace {

constexpr PuzzleCategory Category = PuzzleCategory::InteractiveCalculation;

class InteractiveCalculation : public Journey {
protected:
    // The solution needs at least one step, since first(1) reaches past the end of an empty list.
    // For the known puzzle it passes "12 / 3 = 4" alone, followed by the full list.
    void StartWith(const QString& target, const QList<int>& entries, const QStringList& solution) {
        GameManager::Instance().UpdateSelection(GamePlayType::Endless, Category, PuzzleDifficulty::Easy);
        GameManager::Instance().AddPuzzleInStorage(
            GamePlayType::Endless,
            InteractiveCalculationSo::CreateInstance(PuzzleDifficulty::Easy, "id", target, entries,
                                                     solution.first(1), solution));
        // The puzzle must be in storage by now, because the resume button is what brings it onto
        // the page.
        Resume();
    }

    // Puts 50 20 12 8 3 2 on tiles 0 to 5. The two moves to the target leave 20, 8 and 2 unused,
    // so other moves with these numbers do not spoil the solution.
    void StartKnownPuzzle() { StartWith("54", {50, 20, 12, 8, 3, 2}, {"12 / 3 = 4", "4 + 50 = 54"}); }

    void Resume() {
        game.StartEndless(Category, PuzzleDifficulty::Easy);
        game.Tap("resumeButton");
    }

    // The index counts the tiles on the board at this moment. After 12 / 3 the board is 50 20 8 4
    // 2, so index 2 means 8 and no longer 12. An index past the last tile is out of range.
    QQuickItem* Tile(int index) const { return game.FindAll("hexagon").at(index); }

    /// The tiles in order, and then the lit operators. A lit tile has a star: "50 *20 12 +".
    QString Board() const {
        QStringList seen;
        for (QQuickItem* tile : game.FindAll("hexagon"))
            seen.append((IsLit(tile) ? "*" : "") + game.TextOf(tile));
        // The signs come in this fixed order, whatever order they were tapped in. A second lit
        // operator would add another sign, so an exact match also proves that at most one is lit.
        for (const char* name : {"divide", "multiply", "subtract", "add"}) {
            if (IsLit(game.Find(name))) seen.append(game.TextOf(name));
        }
        return seen.join(' ');
    }

    static bool IsLit(const QQuickItem* piece) { return piece->property("isLit").toBool(); }
};

TEST_F(InteractiveCalculation, TheGeneratedSolutionWinsAtEveryDifficulty) {
    game.RestartWithoutRewardPopups();
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        game.StartEndless(Category, difficulty);
        // The last step ends in the target, so the part after its last space is the number: "4 +
        // 50 = 54" gives "54".
        EXPECT_EQ(game.TextOf("targetNumber"), CalculationSolution().last().section(' ', -1));
        SolveInteractiveCalculation(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.CollectWinCoins();
        game.Tap("homeButton");
    }
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 4);
}

TEST_F(InteractiveCalculation, TapsMoveTheSelectionAndARefusedMoveChangesNothing) {
    StartKnownPuzzle();
    game.Tap(Tile(0));
    // With no operator lit, a tap on another tile moves the selection from 50 to 8 instead of
    // playing a move.
    game.Tap(Tile(3));
    game.Tap("add");
    game.Tap("divide");
    // An operator replaces the lit one, and a second tap leaves it lit. Tiles differ: a second tap
    // puts the star out, as the last step of this test shows.
    game.Tap("divide");
    EXPECT_EQ(Board(), "50 20 12 *8 3 2 /");

    const QQuickItem* three = game.FindAll("tileNumber").at(4);
    const QPointF rest = game.CenterOf(three);
    // 8 / 3 has a remainder, so there is no merge and the number only stirs on its tile. The quick
    // tap and the short wait catch it away from its place; after the next tap it must be back
    // exactly.
    game.QuickTap(Tile(4));
    game.Wait(0.05);
    EXPECT_NE(game.CenterOf(three), rest);
    game.Tap(Tile(4));
    EXPECT_EQ(game.CenterOf(three), rest);
    game.Tap("subtract");
    // 8 − 20 would fall below zero. It is refused too, and both the star and the sign stay.
    game.Tap(Tile(1));
    EXPECT_EQ(Board(), "50 20 12 *8 3 2 −");

    game.Tap(Tile(3));
    EXPECT_EQ(Board(), "50 20 12 8 3 2 −");
}

TEST_F(InteractiveCalculation, UndoTakesMovesBackOneByOneAndThenTheSelection) {
    StartKnownPuzzle();
    PlayCalculation(game, "20 - 8");
    // There are two tiles with 12 now. Whichever of them is used, the board reads the same
    // afterwards.
    PlayCalculation(game, "12 x 2");
    EXPECT_EQ(Board(), "50 12 3 24");

    game.Tap(Tile(0));
    game.Tap("add");
    // The new selection of 50 and + outlives both undone moves. Only the third undo, with no move
    // left to take back, clears it, tile and operator together.
    game.Tap("undoButton");
    EXPECT_EQ(Board(), "*50 12 12 3 2 +");
    game.Tap("undoButton");
    EXPECT_EQ(Board(), "*50 20 12 8 3 2 +");
    game.Tap("undoButton");
    EXPECT_EQ(Board(), "50 20 12 8 3 2");
}

TEST_F(InteractiveCalculation, TilesAndUndoWaitForAFlightAndNoPressIsLeftBehind) {
    StartKnownPuzzle();
    // This finger rests on 50 while the move starts and is lifted in flight. Neither it nor the
    // tap on 20 may leave a star, and an undo that got through would bring 8 and 3 back.
    game.Touch({{0, game.CenterOf(Tile(0))}});
    BeginCalculation(game, "8 x 3");
    game.Wait(0.2);
    game.Touch({});
    game.QuickTap(Tile(1));
    game.Tap("undoButton");
    EXPECT_EQ(Board(), "50 20 12 24 2");

    // Pieces light up on the press, before the finger is lifted, so two fingers light a tile and
    // an operator at once. A cancelled touch puts both out.
    game.Touch({{0, game.CenterOf(Tile(0))}, {1, game.CenterOf("add")}});
    EXPECT_EQ(Board(), "*50 20 12 24 2 +");
    game.CancelTouches();
    EXPECT_EQ(Board(), "50 20 12 24 2");
}

TEST_F(InteractiveCalculation, ARestartKeepsTheMovesAndTheBoughtHint) {
    StartKnownPuzzle();
    PlayCalculation(game, "20 + 8");
    // 20 + 8 = 28 and 2 x 28 = 56 use none of the numbers in the solution, so the hint still fits
    // and the puzzle can still be won.
    PlayCalculation(game, "2 x 28");
    game.Tap("helpButton");
    game.Tap("hintOffer");
    const QString coins = game.TextOf("coins");

    game.Restart();
    Resume();
    EXPECT_EQ(Board(), "50 12 56 3");
    game.Tap("helpButton");
    game.Tap("hintOffer");
    EXPECT_EQ(game.TextOf("explanation"), "12 / 3 = 4");
    // Equal coins show that the same hint is not paid for twice.
    EXPECT_EQ(game.TextOf("coins"), coins);
    EXPECT_EQ(game.ReadFile(SavingData::Puzzles::LevelHintsFilename), "");

    game.Tap("closePopup");
    SolveInteractiveCalculation(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(InteractiveCalculation, AMoveThatIsInFlightWhenThePlayerLeavesCounts) {
    StartKnownPuzzle();
    const QPointF place = game.CenterOf(game.FindAll("tileNumber").at(2));
    BeginCalculation(game, "12 / 3");
    game.Tap("backArrow");
    Resume();
    EXPECT_EQ(Board(), "50 20 8 4 2");
    game.Tap("undoButton");
    // The 12 had left for the 3 when the page was closed, so the undo must restore its position as
    // well as its value.
    EXPECT_EQ(game.CenterOf(game.FindAll("tileNumber").at(2)), place);

    PlayCalculation(game, "12 / 3");
    BeginCalculation(game, "4 + 50");
    game.Wait(0.2);
    game.Tap("backArrow");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    // Leaving keeps the winning move but reports no win. The win follows once the puzzle is
    // resumed, and counts once.
    EXPECT_THAT(Reported("PuzzleCompleted"), IsEmpty());
    Resume();
    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 1);
}

TEST_F(InteractiveCalculation, TheTilesTakeNoMoveOnceTheTargetIsReached) {
    StartKnownPuzzle();
    // Holding the pointer keeps the record readable after the page has changed.
    const auto record =
        std::dynamic_pointer_cast<InteractiveCalculationSo>(GameManager::Instance().PuzzleData());
    PlayCalculation(game, "12 / 3");
    BeginCalculation(game, "4 + 50");
    game.Wait(0.5);
    EXPECT_EQ(Board(), "54 20 8 2");
    BeginCalculation(game, "20 + 8");
    EXPECT_EQ(Board(), "54 20 8 2 +") << "while the page slides away, only the operator listens";
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    // The two moves are 12 / 3 and 4 + 50. A third would mean that 20 + 8 had been taken.
    EXPECT_EQ(record->HistoryMoves().size(), 2);
}

TEST_F(InteractiveCalculation, AWinThatLandsDuringASwipeCountsWhenTheSwipeIsGivenUp) {
    StartKnownPuzzle();
    PlayCalculation(game, "12 / 3");
    BeginCalculation(game, "4 + 50");
    game.Press({20, 1500});
    // A swipe of 100 from the left edge is too short to turn the page, but while the finger is
    // down the win has to wait.
    game.GlideTo({120, 1500});
    game.Wait(1);
    EXPECT_THAT(Reported("PuzzleCompleted"), IsEmpty());
    game.Release();
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(InteractiveCalculation, HelpThatOpensAsTheWinningTileLandsIsClosedAgain) {
    StartKnownPuzzle();
    PlayCalculation(game, "12 / 3");
    BeginCalculation(game, "4 + 50");
    game.Wait(0.3);
    game.Tap("helpButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_FALSE(game.IsOpen(Popup::NeedHelp));
}

TEST_F(InteractiveCalculation, APuzzleThatFollowsOnTheOpenPageFadesInBeforeItTakesInput) {
    StartKnownPuzzle();
    const auto next = InteractiveCalculationSo::CreateInstance(PuzzleDifficulty::Easy, "next", "15",
                                                               {6, 5, 4, 3, 2, 1}, {}, {});
    Scene::FindAll<InteractiveContainer>().first()->Initialise(
        next, *Scene::FindAll<InteractivePuzzlesManager>().first());
    game.Wait(0.3);
    EXPECT_EQ(Board(), "50 20 12 8 3 2");
    game.Wait(0.3);
    game.Tap(Tile(0));
    // One of the two taps must be lost to the fade. If both counted, the second would put out the
    // star that the first had lit.
    game.Tap(Tile(0));
    EXPECT_EQ(Board(), "*6 5 4 3 2 1");
}

TEST_F(InteractiveCalculation, TheLargestProductIsExactFitsItsTileAndSurvivesARestart) {
    StartWith("993", {999, 997, 995, 993, 991, 989}, {"999 - 997 = 2", "2 + 991 = 993"});
    for (int move = 0; move < 5; ++move)
        PlayCalculation(game, game.TextOf(Tile(0)) + " x " + game.TextOf(Tile(1)));
    game.Restart();
    Resume();
    // The product is about 9.6e17. That fits in 64 bits, but it is odd and above 2^53, so a double
    // could not hold it exactly.
    EXPECT_EQ(Board(), QString::number(999LL * 997 * 995 * 993 * 991 * 989));
    EXPECT_LT(game.Find("tileNumber")->property("contentWidth").toDouble(), Tile(0)->width() * 0.9);
}

TEST_F(InteractiveCalculation, TheOperatorFollowsASignThatIsChosenInPlay) {
    StartKnownPuzzle();
    game.Tap("changeSignButton");
    // The board takes the sign as soon as it is picked, before it is saved.
    game.QuickTap("sign÷");
    EXPECT_EQ(game.TextOf("divide"), "÷");

    game.Tap("saveDivisionSign");
    game.Tap("helpButton");
    game.Tap("hintOffer");
    // The stored step reads "12 / 3 = 4"; the chosen sign is put in when the hint is shown.
    EXPECT_EQ(game.TextOf("explanation"), "12 ÷ 3 = 4");
}

TEST_F(InteractiveCalculation, ASkippedPuzzleMakesWayForAFreshBoard) {
    game.RestartWithoutRewardPopups();
    StartKnownPuzzle();
    PlayCalculation(game, "20 + 8");
    game.Tap("add");
    game.Tap("skipButton");
    game.Tap("confirmSkip");
    game.Tap("newGameButton");
    game.Tap("pickEasy");
    EXPECT_EQ(Board().split(' ').size(), 6);
    SolveInteractiveCalculation(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

} // namespace
