/*
 * Plays cross-math puzzles through the screen, from dealing and dragging tiles to hints, undo,
 * zoom, interruptions and the win. The first tests start from the menus; the rest use a fixture
 * that parks a small known puzzle, the ring, and resumes it. Its four blanks take 8, 4, 6 and 3 in
 * the order corner, top, left, right, and most checks compare one line of text that lists the
 * blanks and then the pocket. Touches are given as the full set of fingers that are down, so a
 * finger left out of the next call is lifted.
 */
#include "framework/utility/ListExtensions.h"
#include "gameplay/crossmath/CrossMathManager.h"
#include "platform/desktop/IniPreferences.h"
#include "support/CrossMathPlayer.h"
#include "support/CrossMathRing.h"
#include "support/GameTest.h"

namespace {

using namespace CrossMathRing;
using enum CrossMathCellState;

TEST_F(Journey, ACrossMathPuzzleOfEachDifficultyIsSolvedByDragsAndTaps) {
    game.RestartWithoutRewardPopups();
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        game.StartEndless(PuzzleCategory::CrossMath, difficulty);
        EXPECT_EQ(game.Puzzle<CrossMathPuzzleSo>().Difficulty(), difficulty);
        SolveCrossMath(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.CollectWinCoins();
        game.Tap("homeButton");
    }
    // The events add up over the whole loop, one for each of the four difficulties.
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 4);
}

TEST_F(Journey, ACrossMathPocketShowsNoTileWhileItsBoardIsStillBeingLaidOut) {
    game.RestartWithoutRewardPopups();
    game.ShowCard(PuzzleCategory::CrossMath);
    game.QuickTap("playButton");
    // Long enough for the play page to begin laying out its board, too short for it to finish.
    game.Wait(0.3);
    EXPECT_THAT(PocketTiles(), IsEmpty()) << "the tiles that are made ahead wait out of sight";
    game.Wait(TestGame::ReactionTime);
    SolveCrossMath(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(Journey, OnlyAPuzzleParkedAtTheChosenDifficultyIsOfferedAndANewOneReplacesIt) {
    const auto ring = CrossMathRing::Create();
    GameManager::Instance().AddPuzzleInStorage(GamePlayType::Endless, ring);
    // The parked ring is an easy puzzle, so asking for a medium one goes straight to play without
    // an offer to resume.
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Medium);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(game.Puzzle<CrossMathPuzzleSo>().Difficulty(), PuzzleDifficulty::Medium);

    game.Tap("backArrow");
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    // The easy ring is still parked after the medium game. The test stops here if the popup is
    // missing, since the discard button belongs to it.
    ASSERT_TRUE(game.IsOpen(Popup::ResumeGame));
    game.Tap("discardButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_TRUE(game.Puzzle<CrossMathPuzzleSo>().IsDataDifferent(ring.get()));
    EXPECT_EQ(GameManager::Instance().EndlessPuzzle(), GameManager::Instance().PuzzleData())
        << "parked at once";
}

/// Plays the ring puzzle.
class CrossMath : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // Parked before the mode is started, because Resume depends on the popup that a parked
        // puzzle of the same difficulty brings up.
        GameManager::Instance().AddPuzzleInStorage(GamePlayType::Endless, CrossMathRing::Create());
        Resume();
    }

    void Resume() {
        // Works from the home page, so the tests also call it after a restart or after leaving the
        // puzzle. The wait at the end lets the tiles be laid out before they are touched.
        game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
        game.Tap("resumeButton");
        game.Wait(TestGame::ReactionTime);
    }

    /// What the blanks show, and then the pocket: "8 _ 6 _ | 4 3".
    static QString Shown() {
        QStringList texts;
        for (QPoint blank : Blanks) {
            const QString text = TestGame::TextOf(SlotAt(blank));
            texts.append(text.isEmpty() ? "_" : text);
        }
        texts.append("|");
        // An empty pocket adds nothing after the bar, so a full board reads "8 4 6 3 |" without a
        // trailing space.
        for (CrossMathCell* tile : PocketTiles()) texts.append(TestGame::TextOf(tile));
        return texts.join(' ');
    }

    static CrossMathCell* Tile(int value) {
        const auto isWanted = [value](const CrossMathCell* tile) {
            // Fixed cells may show the same number as a tile. Only a tile has its correct place
            // among the blanks, and the four values differ, so the value finds one tile, in the
            // pocket or on the board.
            return tile->Data().Value() == value && Blanks.contains(tile->Data().CorrectIndex());
        };
        return ListExtensions::FirstWith(Scene::FindAll<CrossMathCell>(), isWanted, true);
    }

    // Asks the cell that lies in the slot, so the position must be a fixed cell or a blank that
    // holds a tile.
    static CrossMathCellState StateAt(QPoint position) { return SlotAt(position)->Occupant()->CellState(); }
    // The slots share a parent that is scaled as a whole, so any slot would give the same answer.
    static double Zoom() { return SlotAt(Corner)->parentItem()->scale(); }

    void Place(int value, QPoint blank) { DragTile(game, Tile(value), blank); }

    /// In the order of the blanks.
    void Fill(const QList<int>& values) {
        for (qsizetype i = 0; i < values.size(); ++i) Place(values[i], Blanks[i]);
    }

    void ExpectSoundRecordInEveryFrame() {
        // Thirty frames of a sixtieth, half a second in all, cover a tile's flight. The record
        // must be valid in the middle of a move too, since the puzzle may be parked at any moment.
        for (int frame = 0; frame < 30; ++frame) {
            ASSERT_NO_THROW(game.Puzzle<CrossMathPuzzleSo>().Validate());
            game.Wait(1.0 / 60);
        }
    }
};

TEST_F(CrossMath, TilesAreDroppedSwappedAndTakenBackAndCompleteLinesAreRated) {
    EXPECT_EQ(Shown(), "_ _ _ _ | 8 6 4 3");
    Place(6, {2, 4});
    EXPECT_EQ(Shown(), "_ _ _ _ | 8 6 4 3") << "a fixed cell takes no tile";

    Place(8, Corner);
    // Neither of the corner's two lines is complete yet, so the tile is not rated.
    EXPECT_EQ(StateAt(Corner), DefaultInteractable);
    Place(4, Top);
    EXPECT_EQ(StateAt(Corner), InCorrectEquation);
    Place(3, Left);
    EXPECT_EQ(StateAt(Corner), InWrongEquation) << "one false line outweighs a true one";
    EXPECT_EQ(StateAt(Top), InCorrectEquation);

    HoldTileOver(game, Tile(4), Left);
    // Lifting the 4 out of the top line leaves that line incomplete, so its fixed cells lose their
    // rating while the tile is still in the air.
    EXPECT_EQ(StateAt({1, 0}), Default);
    game.Release();
    ExpectSoundRecordInEveryFrame();
    // Between two blanks the tiles trade places: the 4 takes the left blank and the 3 goes to the
    // top one.
    EXPECT_EQ(Shown(), "8 3 4 _ | 6");

    Place(6, Left);
    // A tile from the pocket has no blank to trade, so the 4 it displaces goes to the pocket.
    EXPECT_EQ(Shown(), "8 3 6 _ | 4");
    game.Tap(Tile(8));
    EXPECT_EQ(Shown(), "_ 3 6 _ | 8 4");
}

TEST_F(CrossMath, ATappedTileGoesToTheSelectedBlank) {
    game.Tap(SlotAt(Top));
    // Selecting a second blank moves the selection, so the 3 lands on the left and not at the top.
    game.Tap(SlotAt(Left));
    game.Tap(Tile(3));
    EXPECT_EQ(Shown(), "_ _ 3 _ | 8 6 4");

    game.Tap(SlotAt(Top));
    game.Tap(SlotAt(Top));
    game.Tap(Tile(8));
    EXPECT_EQ(Shown(), "_ _ 3 _ | 8 6 4") << "a second tap clears the selection";

    game.Tap(SlotAt(Top));
    Place(3, Top);
    game.Tap(Tile(8));
    EXPECT_EQ(Shown(), "_ 3 _ _ | 8 6 4") << "and so does a tile that fills the blank";
}

TEST_F(CrossMath, UndoTakesBackTheLatestTilesAlsoAfterARestartButNeverAHintedOne) {
    Fill({8, 6, 3});
    // Moves the 6 on from the top blank. The first undo below sends it to the pocket, not back to
    // the top, so undo takes back tiles rather than single moves.
    Place(6, Right);
    game.Tap(Tile(8));
    // The hint brings the 8 back to its corner and fixes it there.
    game.Tap("hintButton");
    game.Restart();
    Resume();
    EXPECT_EQ(Shown(), "8 _ 3 6 | 4");
    EXPECT_EQ(StateAt(Right), InWrongEquation);
    EXPECT_GE(game.Puzzle<CrossMathPuzzleSo>().CurrentTime(), 8);

    // The 6 and then the 3 are taken back. The third undo finds only the hinted 8 and changes
    // nothing.
    for (const char* expected : {"8 _ 3 _ | 6 4", "8 _ _ _ | 6 4 3", "8 _ _ _ | 6 4 3"}) {
        game.Tap("undoButton");
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(CrossMath, AHintFixesOneTileForItsPriceUntilTheCoinsRunShort) {
    // Enough for two hints at 38 coins, with 37 left over: one coin short of a third.
    game.RestartWithCoins(2 * 38 + 37);
    Resume();
    Fill({6, 4, 3, 8});
    EXPECT_EQ(game.CurrentPage(), PageName::Play) << "full, but wrong";

    game.QuickTap("hintButton");
    game.QuickTap("hintButton");
    ExpectSoundRecordInEveryFrame();
    // The 6 flies from the corner to its own blank on the left and pushes the 3 out to the pocket.
    // The second tap comes during the flight and is neither carried out nor charged.
    EXPECT_EQ(Shown(), "_ 4 6 8 | 3") << "the first misplaced tile, and only one while it flies";
    Place(6, Corner);
    EXPECT_EQ(Shown(), "_ 4 6 8 | 3") << "it is fixed";

    game.Tap("hintButton");
    // The 3 goes to the right blank and the misplaced 8 to the pocket.
    EXPECT_EQ(Shown(), "_ 4 6 3 | 8");
    game.Tap("hintButton");
    EXPECT_TRUE(game.IsOpen(Popup::GetMoreCoins));
    game.Tap("closePopup");
    EXPECT_EQ(Shown(), "_ 4 6 3 | 8");
    EXPECT_EQ(game.TextOf("coins"), "37");
    EXPECT_EQ(Reported("HintUsed").size(), 2);
}

TEST_F(CrossMath, AHintIntoAnOccupiedBlankSendsItsTileToThePocketByValue) {
    Place(4, Corner);
    game.Tap("hintButton");
    EXPECT_EQ(Shown(), "8 _ _ _ | 6 4 3");
    // The 4 is the middle one of 6, 4 and 3, so it lies at the pocket's centre only if the row was
    // spaced for three tiles and sorted by value.
    EXPECT_NEAR(game.CenterOf(Tile(4)).x(), game.CenterOf("crossMathPocket").x(), 0.01)
        << "laid out for the three tiles that are left";
}

TEST_F(CrossMath, NothingIsSoldOrUndoneBeforeTheBoardIsLaidOutOrOnceItIsSolved) {
    Fill({8, 4, 6});
    game.Tap("backArrow");
    game.Tap("playButton");
    game.QuickTap("resumeButton");
    game.WaitUntil([&] { return game.CurrentPage() == PageName::Play; });
    // The page is already showing, but the board is still being laid out, so both taps must be
    // ignored.
    game.Wait(0.42);
    game.QuickTap("hintButton");
    game.QuickTap("undoButton");
    game.Wait(1);
    game.Tap("undoButton");
    // Only the later undo counted: it took back the 6, the latest tile. An earlier one would have
    // cost the 4 as well.
    EXPECT_EQ(Shown(), "8 4 _ _ | 6 3");

    Place(6, Left);
    HoldTileOver(game, Tile(3), Right);
    game.Release();
    // The last tile has completed the puzzle, but the win page is not open yet. Hint, undo and
    // skip must do nothing in this gap.
    game.Wait(0.3);
    for (const char* button : {"hintButton", "undoButton", "skipButton"}) game.QuickTap(button);
    EXPECT_EQ(Shown(), "8 4 6 3 |");
    EXPECT_EQ(game.TextOf("coins"), "250");
    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 1);
}

TEST_F(CrossMath, APuzzleThatWasParkedWithItsLastHintInTheAirCompletesWhenResumed) {
    for (int hint = 0; hint < 3; ++hint) game.Tap("hintButton");
    // The fourth hint fills the last blank. The quick tap does not wait for the flight, so the
    // restart comes while the tile is in the air.
    game.QuickTap("hintButton");
    game.Restart();
    Resume();
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(CrossMath, AnInterruptedDragOrFlightLosesNoTileAndLeavesInputUnlocked) {
    Place(8, Corner);
    // The 8 is lifted from the board and the 4 from the pocket; each must return to where it came
    // from when the game is paused.
    for (int value : {8, 4}) {
        HoldTileOver(game, Tile(value), Right);
        game.SetPaused(true);
        game.SetPaused(false);
        game.Wait(1);
        EXPECT_EQ(Shown(), "8 _ _ _ | 6 4 3");
    }

    const QPointF onTile = game.CenterOf(Tile(8));
    game.Touch({{0, onTile}});
    // A second finger taps the back arrow while the first still holds the tile, so the page closes
    // in the middle of a drag.
    game.Touch({{0, onTile}, {1, game.CenterOf("backArrow")}});
    game.Touch({{0, onTile}});
    game.Wait(1);
    game.Touch({});
    Resume();
    EXPECT_EQ(Shown(), "8 _ _ _ | 6 4 3");

    HoldTileOver(game, Tile(6), Left);
    game.Release();
    game.Tap("backArrow");
    Resume();
    // The release already counted as a move, although the page was left before the tile had
    // settled. The undo that follows shows that it was recorded too.
    EXPECT_EQ(Shown(), "8 _ 6 _ | 4 3");
    game.Tap("undoButton");
    EXPECT_EQ(Shown(), "8 _ _ _ | 6 4 3");
}

TEST_F(CrossMath, APuzzleSetUpWhileAPocketTileIsHeldDealsAWholePocketOfItsOwn) {
    const QPointF onTile = game.CenterOf(Tile(8));
    game.Touch({{0, onTile}});
    game.Touch({{0, onTile + QPointF(0, 100)}});
    // As the mode sets up each puzzle that it shows. Leaving the page would have ended the drag first.
    auto* mode = Scene::FindFirst<CrossMathManager>(Scene::Root());
    const auto next = CrossMathRing::Create();
    mode->Board().Initialise(next, *mode);
    mode->Pocket().Initialise(next, *mode);
    game.Wait(TestGame::ReactionTime);
    game.Touch({});
    // The held 8 belonged to the earlier puzzle. It must neither be missing from the new pocket
    // nor turn up in it twice.
    EXPECT_EQ(Shown(), "_ _ _ _ | 8 6 4 3");
}

TEST_F(CrossMath, ShowingTheModeAgainBeforeItIsLaidOutLaysItOutOnce) {
    Node* mode = Scene::FindAbove<Node>(game.Find("crossMathBoard")->parentItem());
    for (int visit = 0; visit < 2; ++visit) {
        mode->SetActive(false);
        mode->SetActive(true);
        game.Wait(0.2);
    }
    game.Wait(1);
    // The ring is the edge of a five by five board: 16 cells, four of them tiles. A second layout
    // would add to them.
    EXPECT_EQ(Scene::FindAll<CrossMathCell>(mode).size(), 16);
}

TEST_F(CrossMath, ADivisionSignThatIsNoneOfTheThreeReadsAsTheSlash) {
    game.Quit();
    // Written while the game is not running, so that the next launch reads it.
    IniPreferences(game.folder.path(), game.services.store).SetString("DivisionSign", "+");
    game.Launch();
    Resume();
    EXPECT_EQ(TestGame::TextOf(SlotAt({4, 1})), "/");

    Fill({8, 4, 6, 3});
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(CrossMath, TwoFingersZoomAndOnePansWithinTheBoardsEdges) {
    const QPointF middle = game.CenterOf("crossMathBoard");
    const QPointF step(100, 0);
    // The top blank lies in the board's middle column, so its distance from the middle is the pan
    // alone, whatever the zoom.
    const auto shift = [&] { return game.CenterOf(SlotAt(Top)).x() - middle.x(); };
    game.Drag(middle, middle + step);
    EXPECT_NEAR(shift(), 0, 0.01) << "not zoomed";

    game.Touch({{0, middle}});
    game.Touch({{0, middle}, {1, middle + step}});
    game.Touch({{0, middle - step * 0.2}, {1, middle + step * 1.2}});
    // The fingers went from 100 to 140 apart, and each unit adds 0.005 to the zoom. At 300 apart
    // that would give 2, but the zoom stops at 1.3.
    EXPECT_DOUBLE_EQ(Zoom(), 1.2);
    game.Touch({{0, middle - step}, {1, middle + step * 2}});
    EXPECT_DOUBLE_EQ(Zoom(), 1.3);

    game.Touch({{1, middle + step * 2}});
    game.Touch({{1, middle + step * 2.15}});
    EXPECT_NEAR(shift(), 0, 0.01) << "the finger that stays pans from where it is";
    game.Touch({{1, middle + step * 2.25}});
    // The first 15 units moved nothing yet. Now the whole way from 200 to 225 counts, so the board
    // does not jump to the finger.
    EXPECT_NEAR(shift(), 25, 0.01);
    game.Touch({});

    const QPointF onSlot = game.CenterOf(SlotAt(Top));
    game.Drag(onSlot, onSlot + step);
    // A drag that starts on a blank pans the board and must not count as a tap that selects it.
    EXPECT_FALSE(SlotAt(Top)->IsSelected());
    game.Drag(middle, middle - step * 5);
    // At 1.3 a board 1300 wide is 390 wider than its view, 195 on each side. The pan may go 10
    // beyond that, so it stops at 205.
    EXPECT_NEAR(shift(), -(1300 * 0.3 / 2 + 10), 0.01);
    Place(6, Left);
    EXPECT_EQ(Shown(), "_ _ _ _ | 8 6 4 3") << "a blank that is out of view takes no tile";

    game.Tap("zoomButton");
    EXPECT_DOUBLE_EQ(Zoom(), 1);
    EXPECT_NEAR(shift(), 0, 0.01);
}

TEST_F(CrossMath, APinchZoomsOnlyInTheFramesInWhichBothFingersMove) {
    const QPointF middle = game.CenterOf("crossMathBoard");
    const QPointF step(100, 0);
    game.Touch({{0, middle}});
    game.Touch({{0, middle}, {1, middle + step}});
    game.Touch({{0, middle}, {1, middle + step * 1.4}});
    EXPECT_DOUBLE_EQ(Zoom(), 1) << "one finger held still";
    game.Touch({{0, middle - step * 0.1}, {1, middle + step * 1.3}});
    // Finger 0 stood still in the frame before, which changed nothing. Both move now, and the full
    // spread from 100 to 140 gives 1.2, not just the part added in this frame.
    EXPECT_DOUBLE_EQ(Zoom(), 1.2) << "measured from where the fingers came down";
    game.Touch({});
}

TEST_F(CrossMath, TheZoomButtonCentresABoardThatWasPinchedBackBeforeItZoomsIn) {
    const QPointF middle = game.CenterOf("crossMathBoard");
    const QPointF step(100, 0);
    const auto shift = [&] { return game.CenterOf(SlotAt(Top)).x() - middle.x(); };
    game.Tap("zoomButton");
    game.Drag(middle, middle + step * 5);
    game.Touch({{0, middle}});
    game.Touch({{0, middle}, {1, middle + step}});
    game.Touch({{0, middle + step * 0.45}, {1, middle + step * 0.55}});
    game.Touch({});
    EXPECT_DOUBLE_EQ(Zoom(), 1);
    // Back at a zoom of 1 the board overhangs nowhere, so of the pan only the margin of 10 is
    // left.
    EXPECT_NEAR(shift(), 10, 0.01);

    // At a zoom of 1 but off centre, the first tap only centres the board; the next one zooms in.
    game.Tap("zoomButton");
    EXPECT_DOUBLE_EQ(Zoom(), 1);
    EXPECT_NEAR(shift(), 0, 0.01);
    game.Tap("zoomButton");
    EXPECT_DOUBLE_EQ(Zoom(), 1.3);
}

TEST_F(CrossMath, AZoomedBoardTakesTilesAndStaysPutUnderADraggedTileOrAPopup) {
    game.Tap("zoomButton");
    EXPECT_DOUBLE_EQ(Zoom(), 1.3);
    const QRectF slot = Scene::WorldRect(SlotAt(Top));
    Place(4, Top);
    // The tile takes on the board's scale, and the slot is where it was before, so dragging the
    // tile did not pan the board.
    EXPECT_EQ(Scene::WorldRect(Tile(4)), slot);

    game.Tap("tutorialButton");
    const QPointF middle = game.CenterOf("crossMathBoard");
    // The popup lies over the board, so this drag must not reach it.
    game.Drag(middle, middle + QPointF(0, 100));
    EXPECT_EQ(Scene::WorldRect(SlotAt(Top)), slot);
}

} // namespace
