/*
 * Checks the player's statistics at three depths: the record of one difficulty on its own, the
 * points kept by PlayerRecord as puzzle events arrive, and the stats page after real play. Days
 * and weeks are passed by setting the game's clock, and saved files are written while the game is
 * down so that the next launch reads them. The page tests play matchstick levels through
 * SolveSticks and then compare the displayed texts, with their markup removed.
 */
#include <QRegularExpression>

#include "framework/GlobalEvents.h"
#include "framework/player/PlayerRecord.h"
#include "framework/save/SavingData.h"
#include "gameplay/sticks/SticksPuzzleSo.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

class Stats : public Journey {
protected:
    /// A display's text, as the player reads it.
    QString Shown(const char* display) const {
        // Cuts out everything between angle brackets, so "<b>2</b>m" would read "2m".
        return game.TextOf(display).remove(QRegularExpression("<[^>]*>"));
    }
};

TEST(StatsRecord, CountsFirstSolvesStreaksAndAccuracyAndAResetKeepsTheCounts) {
    StatsDataSo stats{PuzzleDifficulty::Hard};
    stats.PuzzleCompleted(40, false, true);
    ++stats.totalMistakes;
    stats.PuzzleCompleted(20, false, true);
    // The last argument is false here, and this solve leaves the numbers alone: the count stays at
    // 2, and the average time is (40 + 20) / 2 = 30 without the 90.
    stats.PuzzleCompleted(90, false, false);
    EXPECT_EQ(stats.solvedPuzzles, 2);
    EXPECT_EQ(stats.bestTime, 20);
    EXPECT_EQ(stats.AverageTime(), 30);
    EXPECT_EQ(stats.currentWinStreak, 2);
    // Two solves and one mistake give 2 / (2 + 1), or 66.67 percent. The best accuracy stays at
    // 100 from the first solve, which came before the mistake.
    EXPECT_NEAR(stats.AverageAccuracy(), 66.67, 0.01);
    EXPECT_EQ(stats.bestAccuracy, 100);

    // A skip ends the streak, and says nothing about accuracy.
    ++stats.totalMistakes;
    stats.PuzzleCompleted(10, true, true);
    EXPECT_EQ(stats.currentWinStreak, 0);
    EXPECT_EQ(stats.bestWinStreak, 2);
    EXPECT_EQ(stats.bestAccuracy, 100);
    // A skipped puzzle still counts as solved and its time can be the best, which is why the count
    // after the reset is 3.
    EXPECT_EQ(stats.bestTime, 10);

    ++stats.onlinePuzzles;
    ++stats.hintsUsed;
    stats.Reset();
    EXPECT_EQ(stats.solvedPuzzles, 3);
    EXPECT_EQ(stats.onlinePuzzles, 1);
    // One sum stands for several fields: it is zero when each of them is, as long as none goes
    // negative.
    EXPECT_EQ(stats.totalTime + stats.bestTime + stats.bestAccuracy, 0);
    EXPECT_EQ(stats.totalMistakes + stats.hintsUsed + stats.bestWinStreak, 0);
}

TEST_F(Stats, PointsFollowTheUtcDayAndAWeekThatStartsOnMonday) {
    const auto complete = [](PuzzleDifficulty difficulty, bool skipUsed) {
        // Raises the event that a finished puzzle would raise, so points can be earned on a chosen
        // day without playing.
        GlobalEvents::GamePlay::OnPuzzleCompleted.Raise(
            {GamePlayType::Endless, PuzzleCategory::CrossMath, difficulty, 60, skipUsed, true});
    };
    const auto points = [] {
        const PointsData data = PlayerRecord::Current().GetPointsData();
        return std::tuple(data.dailyPoints, data.dailyPointsWasReseted, data.weeklyPoints,
                          data.weeklyPointsWasReseted, data.totalPoints);
    };
    const auto at = [this](int day, int hour) {
        game.clock.SetDate(QDateTime(QDate(2025, 3, day), QTime(hour, 0), Qt::UTC));
    };

    // Wednesday.
    complete(PuzzleDifficulty::Hard, false);
    complete(PuzzleDifficulty::Expert, true);
    EXPECT_EQ(points(), std::tuple(7, false, 7, false, 7));

    at(6, 0);
    // The first read on a new day reports the daily reset and the second no longer does, so
    // reading the points uses up the flag.
    EXPECT_EQ(points(), std::tuple(0, true, 7, false, 7));
    EXPECT_EQ(points(), std::tuple(0, false, 7, false, 7));
    complete(PuzzleDifficulty::Easy, false);

    at(9, 23);
    complete(PuzzleDifficulty::Medium, false);
    // Sunday's last hour still belongs to the week: 7 from Wednesday, 3 for the Easy puzzle and 4
    // for this Medium one make 14. The solve came before the read, and the flag is expected to be
    // clear.
    EXPECT_EQ(points(), std::tuple(4, false, 14, false, 14));

    at(10, 0);
    complete(PuzzleDifficulty::Easy, false);
    game.Kill();
    game.Launch();
    // Monday starts the week again at 3, while the total goes on to 14 + 3 = 17, also across a
    // launch.
    EXPECT_EQ(points(), std::tuple(3, false, 3, false, 17));
}

TEST_F(Stats, PointsOfTheOlderFileMoveToThePreferencesOnce) {
    game.Kill();
    game.WriteFile(SavingData::Stats::StatsPointsFilename,
                   R"({"28937193":40,"30912831":6,"983718731":12,"218937129312":"2025-03-05T08:00:00Z"})");
    game.Launch();
    game.Kill();
    EXPECT_EQ(game.ReadFile(SavingData::Stats::StatsPointsFilename), "{}");

    // The older file is empty by now, so this launch can find the points in the preferences alone.
    game.Launch();
    const PointsData points = PlayerRecord::Current().GetPointsData();
    EXPECT_EQ(std::tuple(points.dailyPoints, points.weeklyPoints, points.totalPoints), std::tuple(6, 12, 40));
}

TEST_F(Stats, ThePageShowsTheRecordOfItsTabAndAResetClearsOnlyThatOne) {
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.Quit();
    game.WriteFile(SavingData::Stats::StatsDataFilename(PuzzleDifficulty::Hard),
                   R"({"190831321":3725,"8327139817":3725,"983761298":1,"29871631":1})");
    game.Launch();

    game.OpenFromMenu("menuStats");
    EXPECT_EQ(Shown("solvedPuzzles"), "1");
    EXPECT_EQ(Shown("accuracy"), "100%");
    game.Tap("hardTab");
    game.Wait(1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this text carries the minutes and seconds.
    EXPECT_EQ(Shown("bestTime"), "2m :5s");
    EXPECT_EQ(Shown("bestWinStreak"), "1");

    game.Tap("resetStats");
    game.Tap("popupAction");
    game.Wait(1);
    EXPECT_EQ(Shown("bestTime"), "0m :0s");
    // The number of solved puzzles survives the reset, unlike the times.
    EXPECT_EQ(Shown("solvedPuzzles"), "1");
    game.Tap("easyTab");
    game.Wait(1);
    EXPECT_EQ(Shown("accuracy"), "100%");
}

TEST_F(Stats, TheMistakesHintsAndSolutionsOfAPuzzleReachTheRecordOfItsDifficulty) {
    game.RestartWithoutRewardPopups();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("newGameButton");

    // 6+4=4 in place of the second level: a nine in place of the six is a wrong answer, and a bought solution
    // ends the run of solves.
    game.Puzzle<SticksPuzzleSo>().UpdateAsset(
        *SticksPuzzleSo::CreateInstance(PuzzleDifficulty::Easy, "test", 2, "6+4=4", {}, {"0+4=4"}, ""));
    // The reset lays out the board anew from the asset that was just swapped in.
    game.Tap("resetButton");
    constexpr StickMove SixToNine{{0, 5}, {0, 1}};
    MoveStick(game, SixToNine);
    // Turns the nine back into a six, so that the solver starts from the equation of the level.
    // The mistake stays counted.
    MoveStick(game, {SixToNine.to, SixToNine.from});
    game.Tap("helpButton");
    game.Tap("solutionOffer");
    game.Tap("closePopup");
    SolveSticks(game);
    ASSERT_EQ(game.CurrentPage(), PageName::Win);
    game.CollectWinCoins();
    game.Tap("homeButton");

    game.OpenFromMenu("menuStats");
    EXPECT_EQ(Shown("solvedPuzzles"), "2");
    // Two solves and one mistake: 2 / 3, rounded to 67.
    EXPECT_EQ(Shown("accuracy"), "67%");
    EXPECT_EQ(Shown("hints"), "1");
    // The streak would be 2 without the bought solution; the solve after it starts again at 1.
    EXPECT_EQ(Shown("winStreak"), "1");
    EXPECT_EQ(Shown("bestWinStreak"), "1");
    EXPECT_EQ(Shown("onlineGames"), "0");
}

} // namespace
