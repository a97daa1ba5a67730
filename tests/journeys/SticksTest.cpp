/*
 * Plays matchstick levels by dragging sticks with mouse and touch and checks the equation on the
 * board, the moves left, the coins and the reported events. Most tests call Start, which swaps the
 * known equation 6+4=4 into the first level, so that each move has a predictable result.
 * CarryStick leaves the stick held until Release, while MoveStick makes the whole move; the gap
 * between them is used to interrupt a move. Quick taps and short waits aim at moments when a stick
 * is flying, the board is resetting or a solved level waits for its win page.
 */
#include "engine/Graphic.h"
#include "framework/AnimationData.h"
#include "framework/GlobalEvents.h"
#include "framework/player/GameOptions.h"
#include "framework/player/ThemeColor.h"
#include "gameplay/sticks/SticksContainer.h"
#include "shell/widgets/SticksHowToPlayAnimation.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

// Slot numbers within one symbol of the equation. Digits use the seven names up to Bottom; the
// operator and the equals sign count from 0 again, so Bar equals Top and CrossBar equals
// UpperRight. A number therefore has meaning only together with the index of its symbol: {1,
// CrossBar} is the upright stick of the plus.
enum Place { Top, UpperRight, UpperLeft, Middle, LowerRight, LowerLeft, Bottom, Bar = 0, CrossBar = 1 };

// Moves on the board 6+4=4.
constexpr StickMove SixToZero{{0, Middle}, {0, UpperRight}};
// A six lacks just the upper right stick, so filling that slot from the lower left one makes a
// nine: 9+4=4, readable but wrong.
constexpr StickMove SixToNine{{0, LowerLeft}, {0, UpperRight}};
// Takes the upright from the plus and completes the six, which gives the true equation 8-4=4.
constexpr StickMove PlusToEight{{1, CrossBar}, {0, UpperRight}};
// Puts a stick on top of the first 4, which then is no digit and reads as z: 6-z=4.
constexpr StickMove PlusToNowhere{{1, CrossBar}, {2, Top}};
// 6 for the six, 2 for the plus, 4 for each four and 2 for the equals sign.
constexpr int SticksOnBoard = 18;

class Sticks : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        // Counts from here to the end of the test; Start clears sounds and vibrations but not this
        // number.
        GlobalEvents::GamePlay::OnMistakeConfirmed.Subscribe(&listener, [this] { ++mistakes; });
    }

    /// Plays 6+4=4 in place of the first level, whatever that is.
    void Start(int maxMoves, const QStringList& possibleSolutions = {}) {
        // The level has to be open before its asset can be replaced, and the reset then rebuilds
        // the board from it. Sounds and vibrations are cleared last, so that a test starts
        // counting from an untouched board.
        game.StartLevel(PuzzleCategory::Sticks);
        game.Puzzle<SticksPuzzleSo>().UpdateAsset(*SticksPuzzleSo::CreateInstance(
            PuzzleDifficulty::Easy, "test", maxMoves, "6+4=4", {}, possibleSolutions, ""));
        game.Tap("resetButton");
        game.services.speaker.played.clear();
        game.services.phone.vibrations = 0;
    }

    /// What the board spells, and the number on its counter.
    QString Board() const { return SticksEquation(game) + ' ' + game.TextOf("movesLeft").back(); }

    // Number of sticks whose head has the theme colour, which marks those lying away from their
    // first place: 1 after a move, 0 once it is taken back.
    qsizetype HeadsInThemeColor() const {
        return std::ranges::count(game.FindAll("stick"), ThemeColor::MainColor(),
                                  [](const QQuickItem* stick) {
                                      return Graphic::ColorOf(stick->property("head").value<QQuickItem*>());
                                  });
    }

    // Number of slots highlighted as the target of a held stick; with no stick in the hand it is
    // 0.
    qsizetype LitSlots() const {
        return std::ranges::count(
            Scene::FindAll<StickSlot>(game.Find("sticksBoard")), ThemeColor::MainColor(),
            [](const StickSlot* slot) {
                return Graphic::ColorOf(slot->property("slotImage").value<QQuickItem*>());
            });
    }

    // Expects the full counter of a level started with one move. The number of sticks is checked
    // too, because a lost or doubled stick need not show in the equation.
    void ExpectUntouchedBoard() {
        EXPECT_EQ(Board(), "6+4=4 1");
        EXPECT_EQ(game.FindAll("stick").size(), SticksOnBoard);
        EXPECT_EQ(LitSlots(), 0);
    }

    QObject listener;
    int mistakes = 0;
};

TEST_F(Sticks, ALevelOfEachDifficultyIsSolvedByDragging) {
    game.RestartWithoutRewardPopups();
    for (int level : {0, 40, 80, 119}) {
        game.RestartAtLevel(PuzzleCategory::Sticks, level);
        game.StartLevel(PuzzleCategory::Sticks);
        SolveSticks(game);
        EXPECT_EQ(game.CurrentPage(), PageName::Win) << level;
        // Levels count from 0, so solving level 40 makes 41 solved puzzles.
        EXPECT_EQ(GameManager::Instance().CurrentSolvedPuzzles(), level + 1);
    }
}

TEST_F(Sticks, OnlyAReadableWrongEquationIsAMistakeAndTakingAMoveBackReturnsIt) {
    Start(2);
    CarryStick(game, SixToNine);
    EXPECT_THAT(game.services.speaker.played, ElementsAre("key"));
    EXPECT_EQ(LitSlots(), 1);
    game.Release();
    game.Wait(1);
    EXPECT_EQ(Board(), "9+4=4 1");
    EXPECT_EQ(HeadsInThemeColor(), 1);
    game.Press(GripOf(game, SixToNine.to));
    game.Release();
    game.Wait(1);
    EXPECT_EQ(mistakes, 1) << "a stick put back where it lay changes nothing";

    // The way back is no further move but returns the first one, so the counter rises from 1 to 2.
    MoveStick(game, {SixToNine.to, SixToNine.from});
    EXPECT_EQ(Board(), "6+4=4 2");
    EXPECT_EQ(HeadsInThemeColor(), 0);

    // The plus loses its bar and the upright left over is no operator, so the board reads 8z4=4.
    // An equation that cannot be read adds no mistake.
    MoveStick(game, {{1, Bar}, {0, UpperRight}});
    EXPECT_EQ(Board(), "8z4=4 1");
    EXPECT_EQ(mistakes, 1);
}

TEST_F(Sticks, AtTheLimitOnlyTheMovedStickMovesOn) {
    Start(1);
    MoveStick(game, {{3, Bar}, {0, UpperRight}});
    EXPECT_EQ(Board(), "6+4=4 1") << "the equals sign is locked";

    MoveStick(game, PlusToNowhere);
    const QPointF counterPlace = game.CenterOf("movesLeft");
    game.services.phone.vibrations = 0;
    // The single move is spent, so both of these sticks are refused, each with one vibration. The
    // second attempt follows straight after the first release, and the counter must still end up
    // where it was.
    CarryStick(game, SixToZero);
    game.Release();
    MoveStick(game, SixToNine);
    EXPECT_EQ(Board(), "6-z=4 0");
    EXPECT_EQ(game.services.phone.vibrations, 2);
    EXPECT_EQ(game.CenterOf("movesLeft"), counterPlace);

    // The stick that was already moved may go on to another slot without a further move, although
    // the counter is at 0.
    MoveStick(game, {PlusToNowhere.to, PlusToEight.to});
    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Win) << "8-4=4 is true, though the level does not list it";
}

TEST_F(Sticks, AStickPressedWhileThePageMovesIsLeftAlone) {
    Start(1);
    game.QuickTap("backArrow");
    game.Press(GripOf(game, SixToNine.from));
    game.Release();
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_EQ(game.services.phone.vibrations, 0) << "the move limit was not reached";
}

TEST_F(Sticks, AListedEquationSolvesTheLevelOnceAndThenNothingMoves) {
    // The equation is false as arithmetic, yet it wins because the level lists it; that is also
    // why no mistake is counted.
    Start(1, {"9+4=4"});
    MoveStick(game, SixToNine);
    // The level is already solved here, so both this reset and the drag after it must change
    // nothing while the win page is due.
    game.QuickTap("resetButton");
    game.Press(GripOf(game, SixToNine.to));
    game.MoveTo(AimAt(game, SixToNine.from));
    game.Release();
    game.Wait(0.52);
    EXPECT_EQ(Board(), "9+4=4 0");

    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 1);
    EXPECT_EQ(mistakes, 0);
}

TEST_F(Sticks, OnlyOneStickIsEverInTheAir) {
    Start(2);
    MoveStick(game, PlusToNowhere);
    CarryStick(game, SixToNine);
    game.Release();
    // The six's stick is still flying to this same slot when the second drag begins. That drag is
    // ignored, so the first 4 keeps its extra stick and stays z.
    MoveStick(game, {PlusToNowhere.to, SixToNine.to});
    EXPECT_EQ(Board(), "9-z=4 0");
}

TEST_F(Sticks, AnInterruptedMoveLosesNoStickAndLocksNothing) {
    Start(1);
    // A touch list names the fingers that are down, and an empty one lifts them all. The assertion
    // makes sure that the stick hangs over its target before it is interrupted.
    const auto carryWithFinger = [this] {
        game.Touch({{0, GripOf(game, SixToNine.from)}});
        game.Touch({{0, AimAt(game, SixToNine.to)}});
        ASSERT_EQ(LitSlots(), 1);
    };
    // The first finger stays down while the second one taps, and is lifted a second later, when
    // the reset or page change has had time to run.
    const auto tapWithSecondFinger = [this](const QString& name) {
        const QPointF held = AimAt(game, SixToNine.to);
        game.Touch({{0, held}, {1, game.CenterOf(name)}});
        game.Touch({{0, held}});
        game.Wait(1);
        game.Touch({});
    };
    // The map runs through its entries sorted by name, not in the order written here, so each
    // interruption has to leave the board ready for any other.
    const QMap<QString, Action> interruptions{
        {"touch lost", [&] { game.CancelTouches(); }},
        {"dropped far away",
         [&] {
             game.Touch({{0, game.CenterOf("movesLeft")}});
             game.Touch({});
         }},
        {"reset while held", [&] { tapWithSecondFinger("resetButton"); }},
        {"reset in flight",
         [&] {
             game.Touch({});
             game.QuickTap("resetButton");
         }},
        {"page left while held",
         [&] {
             tapWithSecondFinger("backArrow");
             game.Tap("playButton");
         }},
        {"page left in flight",
         [&] {
             game.Touch({});
             game.Tap("backArrow");
             game.Tap("playButton");
         }},
    };

    for (const auto& [name, interrupt] : interruptions.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        carryWithFinger();
        interrupt();
        game.Wait(1);
        ExpectUntouchedBoard();
    }
    // A normal move at the end shows that no interruption has left dragging locked.
    MoveStick(game, SixToZero);
    EXPECT_EQ(Board(), "0+4=4 0");
    EXPECT_EQ(mistakes, 0);
}

TEST_F(Sticks, ABoardThatIsBeingResetTakesNoStickAndNoSecondReset) {
    Start(1);
    MoveStick(game, SixToNine);
    game.QuickTap("resetButton");
    CarryStick(game, {SixToNine.to, SixToNine.from});
    game.Wait(0.3);
    game.Release();
    // A second reset taken here would still be running at the opacity check 0.4 seconds later;
    // ignored, it leaves the board fully visible.
    game.QuickTap("resetButton");
    game.Wait(0.4);
    EXPECT_EQ(game.Find("sticksBoard")->property("canvasGroup").value<QQuickItem*>()->opacity(), 1);
    ExpectUntouchedBoard();
}

TEST_F(Sticks, TheHowToDemonstrationMovesOnlyWhileItsPageIsShown) {
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("tutorialButton");
    // The demonstration exists before its page is shown, so the resting place of the hand can be
    // read first.
    const auto* demo = Scene::FindAll<SticksHowToPlayAnimation>().first();
    const auto* hand = demo->property("hand").value<Node*>();
    const QPointF rest = demo->property("initialHandPos").toPointF();

    game.Tap("howToContinue");
    game.Wait(0.5);
    EXPECT_NE(hand->AnchoredPosition(), rest);

    game.Tap("howToBack");
    game.Wait(0.5);
    EXPECT_EQ(hand->AnchoredPosition(), rest);
    // Waits longer than before, so that a loop still running out of sight would show itself by
    // moving the hand.
    game.Wait(3);
    EXPECT_EQ(hand->AnchoredPosition(), rest) << "the loop goes on behind the page";
}

TEST_F(Sticks, ASkipWhileASolvedLevelWaitsIsIgnoredWhetherOrNotItAsksFirst) {
    game.RestartWithoutRewardPopups();
    for (int completions : {1, 2}) {
        // The first round runs with the confirmation on; the switch tapped at the end of the round
        // turns it off for the second. Without it a skip would be charged at once, so the coins
        // are compared as well as the popup.
        EXPECT_EQ(GameOptions::IsOptionEnabled(Option::SkipConfirmation), completions == 1);
        Start(1);
        const QString coins = game.TextOf("coins");
        MoveStick(game, SixToZero);
        game.QuickTap("skipButton");
        game.Wait(0.3);
        EXPECT_FALSE(game.IsOpen(Popup::SkipConfirmation));
        game.Wait(2);
        EXPECT_EQ(game.CurrentPage(), PageName::Win);
        EXPECT_EQ(game.TextOf("coins"), coins);
        // Reports add up over both rounds, hence 1 and then 2.
        EXPECT_EQ(Reported("PuzzleCompleted").size(), completions);
        EXPECT_EQ(Reported("SkipUsed").size(), 0);

        game.CollectWinCoins();
        game.Tap("homeButton");
        game.OpenFromMenu("menuSettings");
        game.Tap("skipConfirmationSwitch");
        game.Tap("backArrow");
    }
}

TEST_F(Sticks, NoSolutionIsSoldForALevelThatIsSolvedAndWaits) {
    Start(1);
    const QString coins = game.TextOf("coins");
    CarryStick(game, SixToZero);
    game.Release();
    game.QuickTap("helpButton");
    // Long enough for the stick to land, short enough that the win page has not yet come. The
    // offer is then tapped on a level that is already solved.
    game.Wait(AnimationData::PlayPage::StickMoveDuration + 0.1);
    ASSERT_TRUE(game.IsOpen(Popup::NeedHelp)) << "and the winning stick has landed";
    game.QuickTap("solutionOffer");

    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(game.TextOf("coins"), coins);
    EXPECT_THAT(Reported("SolutionUsed"), IsEmpty());
}

TEST_F(Sticks, TheSolutionIsSoldOnceAndASkipWinsTheLevelUntilTheCoinsRunShort) {
    game.RestartWithoutRewardPopups();
    // 50 pays for the solution and 25 for one skip; the 24 left over are one coin short of a
    // second skip.
    game.RestartWithCoins(50 + 25 + 24);
    game.StartLevel(PuzzleCategory::Sticks);
    const auto readSolution = [this] {
        game.Tap("helpButton");
        EXPECT_FALSE(game.IsShown("hintOffer")) << "a matchstick level has no hint";
        game.Tap("solutionOffer");
        const QString explanation = game.TextOf("explanation");
        game.Tap("closePopup");
        return explanation;
    };
    // The second reading shows the same text and costs nothing: 99 - 50 = 49 both times.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(readSolution(), game.Puzzle<SticksPuzzleSo>().SolutionExplained());
        EXPECT_EQ(game.TextOf("coins"), "49");
    }

    game.Tap("skipButton");
    EXPECT_EQ(game.TextOf("skipPrice"), "25");
    game.Tap("confirmSkip");
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_EQ(GameManager::Instance().CurrentSolvedPuzzles(), 1);
    EXPECT_EQ(game.TextOf("coins"), "24");

    game.Tap("newGameButton");
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 1);
    // With too few coins the offer of more coins opens directly, without asking for confirmation
    // first, as the list of popups at the end shows.
    game.Tap("skipButton");
    EXPECT_TRUE(game.IsOpen(Popup::GetMoreCoins));
    game.Tap("closePopup");
    EXPECT_EQ(game.TextOf("coins"), "24");
    EXPECT_EQ(Reported("SkipUsed").size(), 1);
    EXPECT_EQ(Reported("SolutionUsed").size(), 1);
    EXPECT_THAT(Reported("HomeSelection"), ElementsAre(QVariantMap{{"HomeSelectionData", "0_Sticks_Level"}}));
    EXPECT_THAT(Reported("PuzzleDisplayed"), ElementsAre(QVariantMap{{"PuzzleData", "0_Sticks_Level"}},
                                                         QVariantMap{{"PuzzleData", "1_Sticks_Level"}}));
    QStringList popups;
    for (const QVariantMap& opening : Reported("PopupOpened")) popups << opening.value("Name").toString();
    EXPECT_THAT(popups, ElementsAre("NeedHelp", "NeedHelp", "SkipConfirmation", "GetMoreCoins"));
}

TEST_F(Sticks, TheLevelGridReplaysSolvedLevelsAndKeepsLaterOnesLocked) {
    // Twelve levels are solved, so the next one is number 13, at index 12. Buttons count from 1
    // and PuzzleIndex from 0, which is why level3 opens index 2.
    game.RestartAtLevel(PuzzleCategory::Sticks, 12);
    game.ShowCard(PuzzleCategory::Sticks);
    EXPECT_EQ(game.TextOf("levelProgress"), "12/120");
    game.Tap("playButton");
    EXPECT_TRUE(game.TextOf("levelButton").endsWith(" 13"));
    EXPECT_EQ(game.TextOf("levelCategory"), "Matchsticks") << "the mode is still named beside the number";

    game.Tap("levelButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Level);
    game.Tap("level14");
    EXPECT_EQ(game.CurrentPage(), PageName::Level) << "locked";
    game.Tap("level3");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 2);
    EXPECT_FALSE(game.IsShown("levelButton")) << "the first three levels show the tutorial button instead";

    SolveSticks(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Play) << "a replay goes straight on";
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 3);
    // Solving an old level again moves on to the next index but leaves the progress at 12.
    EXPECT_EQ(GameManager::Instance().CurrentSolvedPuzzles(), 12);

    game.RestartAtLevel(PuzzleCategory::Sticks, 120);
    game.StartLevel(PuzzleCategory::Sticks);
    EXPECT_EQ(game.CurrentPage(), PageName::Level) << "every level is solved";
    EXPECT_TRUE(game.IsShown("level120")) << "the list opens at the row of the last level";
}

} // namespace
