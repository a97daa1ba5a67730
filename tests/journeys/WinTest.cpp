/*
 * Checks the win page: which parts appear in which order, what the coins pay, and how the
 * difficulty sheet follows a finger. Tests come to the page either by really solving a level or
 * through Complete, which raises the completion event and navigates there itself. Coins come first
 * and hold back the rest until they are taken; a daily puzzle then shows its month before the
 * summary. A skipped puzzle has no coins, so tests that only need the later parts use a skip.
 * MonthOnShow and SlotsOnShow replace the daily and challenges pages as sources and have to live
 * as long as the page reads them.
 */
#include "economy/MonetizationManager.h"
#include "framework/GlobalEvents.h"
#include "framework/player/ChallengeBoard.h"
#include "framework/player/DailySelection.h"
#include "pages/win/DifficultySheet.h"
#include "platform/desktop/standins/DesktopSheets.h"
#include "shell/navigation/NavigationManager.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

/// The month of a daily puzzle, as the daily page would tell it.
struct MonthOnShow : DailySelection {
    MonthProgress SolvedMonthlyData() const override { return month; }
    int OpenDays() const override { return 0; }
    // No day is solved yet of 31. A test sets completedDays before it calls Complete.
    MonthProgress month{QUrl(), "March 2025", 0, 31};
};

/// Challenge slots, as the challenges page would count them.
struct SlotsOnShow : ChallengeBoard {
    QList<ChallengeStatus> Statuses() const override { return statuses; }
    QList<ChallengeStatus> statuses;
};

class Win : public Journey {
protected:
    void SolveFirstLevel() {
        game.StartLevel(PuzzleCategory::Sticks);
        SolveSticks(game);
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.Wait(0.5);
    }

    /// Comes to the win page as a puzzle of this kind would.
    void Complete(GamePlayType type, PuzzleDifficulty difficulty, bool skipUsed, bool isNewPuzzle = true) {
        // The selection is set before the event is raised and the page opened, so that both find
        // the same puzzle as current.
        GameManager::Instance().UpdateSelection(type, PuzzleCategory::CrossMath, difficulty);
        GlobalEvents::GamePlay::OnPuzzleCompleted.Raise(
            {type, PuzzleCategory::CrossMath, difficulty, 60, skipUsed, isNewPuzzle});
        NavigationManager::Instance().MoveTo(PageName::Win);
        game.Wait(0.5);
    }

    double Opacity(const QString& name) const { return game.Find(name)->opacity(); }

    DifficultyContainer& Sheet() const {
        // The cast is dereferenced unchecked, so this may be called only while the sheet is in the
        // scene.
        return *qobject_cast<DifficultyContainer*>(game.Find("difficultySheet"));
    }
};

TEST_F(Win, AFirstSolveShowsOnlyItsCoinsUntilTheyAreTakenAndThenWhatItBrought) {
    SolveFirstLevel();
    EXPECT_EQ(game.TextOf("winCoinsAmount"), "10");
    EXPECT_FALSE(game.IsShown("winSummary"));
    EXPECT_FALSE(game.IsShown("homeButton"));

    game.Tap("claim");
    game.Wait(1);
    // The 250 coins of a new player and the 10 just claimed.
    EXPECT_EQ(game.TextOf("coins"), "260");
    EXPECT_FALSE(game.IsShown("winCoins"));
    EXPECT_EQ(game.TextOf("wonPointsValue"), "+3");
    EXPECT_EQ(game.TextOf("totalPointsValue"), "3");
    EXPECT_EQ(game.TextOf("difficultyValue"), "Easy");
    EXPECT_TRUE(game.IsShown("newGameButton"));
    EXPECT_EQ(Opacity("newGameButton"), 1);
    EXPECT_EQ(game.TextOf("challengesValue"), "0/5");

    game.Tap("newGameButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 1);
}

TEST_F(Win, OneShowingOfTheCoinsPaysOnceHoweverItIsTaken) {
    game.RestartWithoutRewardPopups();
    SolveFirstLevel();
    // The count of ad loads stands in for ads shown: if it stays the same, the late tap on
    // claimWithAd started none.
    const qsizetype loaded = game.services.adNetwork.loads.size();
    // Two taps in a row and one on the other button while the coins are being paid. Only the first
    // may pay: 250 + 10 = 260.
    game.QuickTap("claim");
    game.QuickTap("claim");
    game.Wait(0.3);
    game.QuickTap("claimWithAd");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("coins"), "260");
    EXPECT_EQ(game.services.adNetwork.loads.size(), loaded) << "no ad was shown";

    game.Tap("homeButton");
    game.Wait(3);
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.Wait(0.5);
    game.Tap("claimWithAd");
    game.Wait(AdCard::Duration);
    // The ad's reward comes a moment after it has closed.
    game.QuickTap("collectAd");
    // One tap falls before the ad's reward arrives and one about when it does. The ad pays 30 on
    // top of 260; a claim that also counted would make it 300.
    game.QuickTap("claim");
    game.Wait(0.1);
    game.QuickTap("claim");
    game.Wait(2);
    EXPECT_EQ(game.TextOf("coins"), "290");
    EXPECT_THAT(Reported("Rewarded"), ElementsAre(QVariantMap{{"Placement", "WinPageReward"}}));
}

TEST_F(Win, AGameKilledBeforeTheCoinsOfAFirstSolveAreTakenPaysThemOnceAtTheNextLaunch) {
    for (const bool duringItsAd : {false, true}) {
        SCOPED_TRACE(duringItsAd ? "killed during the ad, which paused the game" : "killed on the win page");
        game.RestartWithoutRewardPopups();
        // Read afresh in each round, because the round before has already added its ten coins.
        const int coins = game.TextOf("coins").toInt();
        SolveFirstLevel();
        game.KillOnReward(duringItsAd);

        game.Launch();
        game.Wait(1);
        EXPECT_EQ(game.TextOf("coins").toInt(), coins + 10);
        // The second launch shows that the debt was struck off when it was paid: the balance stays
        // at ten more, not twenty.
        game.Kill();
        game.Launch();
        EXPECT_EQ(game.TextOf("coins").toInt(), coins + 10);
    }
}

TEST_F(Win, AHarderPuzzlePaysMoreButNeverAsMuchAsAHintOfItCosts) {
    game.RestartWithoutRewardPopups();
    // Starting from zero means that even the easiest puzzle has to pay something.
    int easier = 0;
    for (const PuzzleDifficulty difficulty : {PuzzleDifficulty::Easy, PuzzleDifficulty::Medium,
                                              PuzzleDifficulty::Hard, PuzzleDifficulty::Expert}) {
        SCOPED_TRACE(NameOf(difficulty).toStdString());
        const int coins = game.TextOf("coins").toInt();
        Complete(GamePlayType::Endless, difficulty, false);
        const int reward = game.TextOf("winCoinsAmount").toInt();
        EXPECT_GT(reward, easier);
        EXPECT_LT(reward, MonetizationManager::Instance().HintPrice(PuzzleCategory::CrossMath, difficulty));
        game.Tap("claim");
        game.Wait(1);
        EXPECT_EQ(game.TextOf("coins").toInt(), coins + reward);
        game.Tap("homeButton");
        // Each reward becomes the floor for the next difficulty, so the four have to rise
        // strictly.
        easier = reward;
    }
}

TEST_F(Win, ASkipBringsTwoPointsAndNoCoinsAndShowsEverythingAtOnce) {
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("skipButton");
    game.Tap("confirmSkip");
    // With no coins to take, nothing holds the summary back, and it has to be fully visible after
    // this short wait.
    game.Wait(0.2);
    EXPECT_FALSE(game.IsShown("winCoins"));
    EXPECT_EQ(game.TextOf("winHeadline"), "Skipped") << "a skip earns no praise";
    EXPECT_EQ(game.TextOf("wonPointsValue"), "+2");
    EXPECT_EQ(Opacity("winSummary"), 1);
    EXPECT_EQ(Opacity("newGameButton"), 1);
}

TEST_F(Win, TheLastLevelPlayedAgainShowsItsHeadlineAndOnlyTheWayHome) {
    // The player stands at the last level, so there is no next puzzle to offer after it.
    game.RestartAtLevel(PuzzleCategory::Sticks, 120);
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("level120");
    SolveSticks(game);
    game.Wait(1);
    ASSERT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_FALSE(game.IsShown("winCoins"));
    EXPECT_FALSE(game.IsShown("winSummary"));
    EXPECT_TRUE(game.IsShown("levelsHeadline"));
    EXPECT_FALSE(game.IsShown("newGameButton"));
    EXPECT_EQ(game.FindAll("homeButton").size(), 1);
    EXPECT_TRUE(game.Find("homeButton")->property("filled").toBool());
    // Still the starting balance: a level played again pays nothing.
    EXPECT_EQ(game.TextOf("coins"), "250");
}

TEST_F(Win, ADailyPuzzleShowsItsCoinsThenTheMonthAndThenTheChallenges) {
    MonthOnShow month;
    SlotsOnShow board;
    // One of each status tells the counts apart: the value counts claimed slots (1/3), the badge
    // completed ones that wait to be claimed (1).
    board.statuses = {ChallengeStatus::Claimed, ChallengeStatus::Completed, ChallengeStatus::InProgress};
    month.month.completedDays = 1;
    Complete(GamePlayType::DailyPuzzle, PuzzleDifficulty::Hard, false);
    EXPECT_FALSE(game.IsShown("monthTrophy"));

    game.Tap("claim");
    EXPECT_TRUE(game.IsShown("monthTrophy"));
    EXPECT_FALSE(game.IsShown("winSummary"));
    EXPECT_EQ(game.TextOf("dailyTitle"), "Daily puzzle solved");
    EXPECT_EQ(game.TextOf("monthName"), "March 2025");
    EXPECT_EQ(game.TextOf("monthProgress"), "1/31");
    // The month stays up for about two seconds. This looks at its bar after the fill has moved,
    // and the next wait lasts until the summary has replaced it.
    game.Wait(1.3);
    // A first day of 31 would hardly move the bar.
    EXPECT_DOUBLE_EQ(game.Find("monthBar")->property("fill").toDouble(), 0.2);

    game.Wait(0.7);
    EXPECT_FALSE(game.IsShown("monthTrophy"));
    EXPECT_EQ(game.TextOf("wonPointsValue"), "+5");
    EXPECT_EQ(game.TextOf("challengesValue"), "1/3");
    EXPECT_EQ(game.TextOf("challengesBadge"), "1");
    EXPECT_EQ(game.TextOf("challengesButton"), "Claim rewards");
}

TEST_F(Win, ASkippedDailyPuzzleIsDoneRatherThanSolved) {
    MonthOnShow month;
    Complete(GamePlayType::DailyPuzzle, PuzzleDifficulty::Hard, true);
    // A skip has no coins to claim, so the month is up as soon as the page is.
    ASSERT_TRUE(game.IsShown("monthTrophy"));
    EXPECT_EQ(game.TextOf("dailyTitle"), "Daily puzzle done");
}

TEST_F(Win, TheChallengesButtonOnlyPreviewsWhenNothingIsWon) {
    SlotsOnShow board;
    // No slot is completed and unclaimed, so the badge stays away and the button keeps its plain
    // name.
    board.statuses = {ChallengeStatus::Claimed, ChallengeStatus::InProgress};
    Complete(GamePlayType::Endless, PuzzleDifficulty::Medium, true);
    EXPECT_EQ(game.TextOf("challengesValue"), "1/2");
    EXPECT_FALSE(game.IsShown("challengesBadge"));
    EXPECT_EQ(game.TextOf("challengesButton"), "Challenges");
}

TEST_F(Win, TheChallengesButtonTellsWhatWaitsThereOnEveryShowing) {
    SlotsOnShow board;
    board.statuses = {ChallengeStatus::Completed};
    Complete(GamePlayType::Endless, PuzzleDifficulty::Medium, true);
    EXPECT_EQ(game.TextOf("challengesButton"), "Claim rewards");
    game.Tap("homeButton");

    // Changed between two showings, so the button is right only if the page reads the slots again
    // each time.
    board.statuses = {ChallengeStatus::Claimed};
    // A level played again shows no summary, but the same button.
    Complete(GamePlayType::Level, PuzzleDifficulty::Easy, false, false);
    ASSERT_TRUE(game.IsShown("levelsHeadline"));
    EXPECT_EQ(game.TextOf("challengesButton"), "Challenges");
}

/// Plays an endless puzzle through a skip, and opens the difficulty sheet.
class DifficultySheet : public Win {
protected:
    void SetUp() override {
        Win::SetUp();
        // The skip makes the new game button available without a claim, and after an endless
        // puzzle that button opens the sheet.
        Complete(GamePlayType::Endless, PuzzleDifficulty::Medium, true);
        game.Tap("newGameButton");
    }

    /// Takes the sheet by its title and lets it go at that height, in units above the bottom.
    void DragTo(double y, bool letGo = true) {
        // The finger takes hold at 1250, a little below the open sheet's top at 1350, and passes
        // 1000 on its way, so each drag has clearly begun before it reaches y.
        game.Press({game.CenterOf("difficultySheet").x(), 1250});
        game.GlideTo({700, 1000});
        game.GlideTo({700, y});
        if (letGo) game.Release();
    }

    bool IsOpen() const { return game.IsShown("difficultyChoice"); }
};

TEST_F(DifficultySheet, ALetGoFromTwoHundredBelowTheTopOpensAndLowerCloses) {
    ASSERT_DOUBLE_EQ(Sheet().AnchoredY(), 1350);
    // The open sheet's top is at 1350, so 1150 is the lowest release that keeps it open, and 1149
    // the first that closes it.
    const struct {
        double y;
        bool staysOpen;
    } releases[] = {{1150, true}, {1149, false}};
    for (const auto& release : releases) {
        // Reopens the sheet if the case before closed it, so cases may stand in any order.
        if (!IsOpen()) game.Tap("newGameButton");
        DragTo(release.y);
        // Longer than the quarter second that a close takes at most.
        game.Wait(0.3);
        EXPECT_EQ(IsOpen(), release.staysOpen) << release.y;
        if (IsOpen()) {
            EXPECT_DOUBLE_EQ(Sheet().AnchoredY(), 1350) << release.y;
        }
    }
}

TEST_F(DifficultySheet, ALowLetGoClosesAtOnceAndAFingerAboveTheTopLeavesItWhereItWas) {
    DragTo(1200, false);
    // 1500 is above the open top of 1350, so the sheet ignores the finger and stays at 1200, where
    // it last followed.
    game.MoveTo({700, 1500});
    EXPECT_DOUBLE_EQ(Sheet().AnchoredY(), 1200);
    // By the formula in the next test, no time is left at this height: 1 − (1650 − 600) / 1050 =
    // 0. The sheet is therefore checked without a wait.
    game.GlideTo({700, 600});
    game.Release();
    EXPECT_FALSE(IsOpen());
}

TEST_F(DifficultySheet, ASwipeClosesInWhatIsLeftOfAQuarterSecond) {
    DragTo(1149);
    // 0.25 s × (1 − (1650 − 1149) / 1050), about 0.131 s.
    game.Wait(0.12);
    EXPECT_TRUE(IsOpen());
    // 0.12 + 0.02 = 0.14 s, so the two checks stand on either side of the 0.131 s.
    game.Wait(0.02);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DifficultySheet, ALetGoWhileAPageMovesSettlesOpen) {
    // 700 is far below the limit of 1150 and would close the sheet if navigation were free.
    DragTo(700, false);
    NavigationManager::Instance().DisableNavigation();
    game.Release();
    game.Wait(0.5);
    // Navigation has to be enabled again for the pick below to start a game.
    NavigationManager::Instance().EnableNavigation();
    EXPECT_TRUE(IsOpen());
    EXPECT_DOUBLE_EQ(Sheet().AnchoredY(), 1350);
    EXPECT_FALSE(Sheet().IsAnimating());

    game.Tap("pickExpert");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

TEST_F(DifficultySheet, ItsCloseCrossNeitherDimsNorClicksUnderTheFingerAndClosesIt) {
    // The cross drawn inside the button is its first child, and its opacity would show a pressed
    // look.
    const QQuickItem* cross = game.Find("closeDifficulty")->childItems().first();
    game.services.speaker.played.clear();
    game.Press(game.CenterOf("closeDifficulty"));
    game.Wait(0.15);
    EXPECT_EQ(cross->opacity(), 1);
    game.Release();
    game.Wait(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(game.services.speaker.played, IsEmpty());
}

TEST_F(DifficultySheet, APickWhileItOpensIsIgnoredAndOneWhenOpenStartsThatDifficulty) {
    // SetUp left the sheet open, so it is closed first to catch it while opening.
    game.Tap("closeDifficulty");
    ASSERT_FALSE(IsOpen());
    game.QuickTap("newGameButton");
    game.Wait(0.2);
    // After 0.2 s the sheet is still on its way up, so this pick has to be dropped, not kept until
    // it is open.
    game.QuickTap("pickHard");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);

    game.Tap("pickHard");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(GameManager::Instance().PlayType(), GamePlayType::Endless);
    EXPECT_EQ(GameManager::Instance().Difficulty(), PuzzleDifficulty::Hard);
    // The category is still the one from Complete: the sheet chooses only a difficulty.
    EXPECT_EQ(GameManager::Instance().Category(), PuzzleCategory::CrossMath);
}

} // namespace
