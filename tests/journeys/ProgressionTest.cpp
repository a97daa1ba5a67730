#include "framework/player/ChallengeBoard.h"
#include "framework/player/PlayerRecord.h"
#include "support/DailyPlayer.h"
#include "support/GameTest.h"
#include "support/PuzzlePlayer.h"
#include "support/SticksPlayer.h"

namespace {

/// A player on a Pacific island, fourteen hours ahead of UTC, who comes back day after day.
class Progression : public GameTest {
protected:
    void SetUp() override {
        game.clock.SetTimeZone(QTimeZone("Pacific/Kiritimati"));
        LiveOn(QDate(2023, 12, 31), 15);
        game.Launch();
    }

    /// Moves the phone's clock to that day and hour of the island.
    void LiveOn(QDate day, int hour) {
        game.clock.SetDate(QDateTime(day, QTime(hour, 0), game.clock.TimeZone()));
    }

    int Coins() const { return game.TextOf("coins").toInt(); }

    /// The daily, weekly and total points.
    static std::tuple<int, int, int> Points() {
        const PointsData points = PlayerRecord::Current().GetPointsData();
        return {points.dailyPoints, points.weeklyPoints, points.totalPoints};
    }

    /// The counts of the Daily, Challenges and Spin tiles on Home.
    QStringList Badges() const {
        return {game.BadgeOn("dailyTile"), game.BadgeOn("challengesTile"), game.BadgeOn("spinTile")};
    }

    /// From the win page, with its coins taken, to Home.
    void TakeCoinsAndGoHome() {
        game.CollectWinCoins();
        game.Tap("homeButton");
    }

    /// After a daily puzzle: the month's progress that the win page shows between the coins and the rest.
    QString TakeCoinsAndReadTheMonth() {
        game.WaitUntil([this] { return game.IsShown("claim"); });
        game.Tap("claim");
        game.WaitUntil([this] { return game.IsShown("monthProgress"); });
        const QString progress = game.TextOf("monthProgress");
        game.WaitUntil([this] { return game.IsShown("homeButton"); });
        return progress;
    }

    void GoHome() {
        while (game.CurrentPage() != PageName::Home) game.Tap("backArrow");
    }

    /// Shows the next level, on which the daily reward follows, and claims it. That leads to the wheel.
    void TakeTheDailyReward() {
        game.StartLevel(PuzzleCategory::Sticks);
        game.Wait(1);
        ASSERT_TRUE(game.IsOpen(Popup::DailyReward));
        game.Tap("claim");
        game.Wait(1);
        ASSERT_EQ(game.CurrentPage(), PageName::Roulette);
    }

    /// Plays the daily puzzle of the day that the daily page offers.
    void SolveTheDailyPuzzle() {
        game.Tap("dailyTile");
        game.Tap("playDaily");
        SolvePuzzle(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
    }
};

TEST_F(Progression, AFewDaysOfPlayAddUpInCoinsPointsBadgesAndTheCalendar) {
    // New Year's Eve. Every day of the year so far is open, five challenges wait and two ad spins.
    EXPECT_EQ(Badges(), QStringList({"1", "5", "2"}));
    EXPECT_EQ(Coins(), 250);

    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    EXPECT_EQ(Coins(), 260);
    EXPECT_EQ(game.TextOf("totalPointsValue"), "3");
    EXPECT_EQ(Points(), std::tuple(3, 3, 3));
    game.Tap("homeButton");

    // The next puzzle brings the daily reward, which leads to the wheel with two free spins more.
    TakeTheDailyReward();
    EXPECT_EQ(Coins(), 310);
    EXPECT_EQ(game.TextOf("spinsText"), "4 / 4");
    game.Tap("spinButton");
    game.Wait(9);
    ASSERT_TRUE(game.IsOpen(Popup::RouletteReward));
    const int spun = game.TextOf("rouletteReward").toInt();
    game.Tap("claim");
    game.Wait(1);
    EXPECT_EQ(Coins(), 310 + spun);
    GoHome();
    EXPECT_EQ(Badges(), QStringList({"1", "5", "3"}));

    // The daily puzzle of the last day of 2023.
    SolveTheDailyPuzzle();
    EXPECT_EQ(TakeCoinsAndReadTheMonth(), "1/31");
    const auto [daily, weekly, total] = Points();
    EXPECT_GT(total, 3);
    EXPECT_EQ(std::tuple(daily, weekly), std::tuple(total, total));
    game.Tap("homeButton");
    const int evening = Coins();
    // That day's puzzle is a Hard one, which pays 20.
    EXPECT_EQ(evening, 330 + spun);

    game.Restart();
    EXPECT_EQ(Coins(), evening);
    EXPECT_EQ(Points(), std::tuple(daily, weekly, total));
    EXPECT_EQ(Badges(), QStringList({"1", "5", "3"}));
    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "December 2023");
    EXPECT_EQ(DrawnDays(12), QString(30, 'o') + 'x');
    GoHome();

    // New Year's morning on the island, while UTC is still on the last day of 2023: the day's points go on.
    LiveOn(QDate(2024, 1, 1), 9);
    game.Restart();
    EXPECT_EQ(Points(), std::tuple(daily, weekly, total));
    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "January 2024");
    EXPECT_EQ(DrawnDays(1), 'o' + QString(30, '-'));
    GoHome();

    // A day after the claim the reward is back, and challenges older than a day have made way for new ones.
    // UTC has reached Monday, so the points of the day and of the week start again.
    LiveOn(QDate(2024, 1, 1), 16);
    game.Restart();
    EXPECT_EQ(Badges(), QStringList({"1", "5", "3"}));
    EXPECT_EQ(ChallengeBoard::Current().ClaimedChallenges(), 0);
    EXPECT_EQ(Points(), std::tuple(0, 0, total));
    TakeTheDailyReward();
    EXPECT_EQ(Coins(), evening + 50);
    EXPECT_EQ(game.TextOf("spinsText"), "5 / 5");
    GoHome();
    SolveTheDailyPuzzle();
    EXPECT_EQ(TakeCoinsAndReadTheMonth(), "1/31");
    const int newYear = std::get<2>(Points()) - total;
    EXPECT_EQ(Points(), std::tuple(newYear, newYear, total + newYear));
    game.Tap("homeButton");
    EXPECT_EQ(Badges(), QStringList({"", "5", "5"}));

    // Solving puzzles wins the challenge of any puzzle, whose claim pays once and stays claimed.
    game.Tap("challengesTile");
    const QStringList progress = game.TextOf("progress/any").split(" / ");
    ASSERT_EQ(progress.size(), 2);
    GoHome();
    for (int solved = progress[0].toInt(); solved < progress[1].toInt(); ++solved) {
        game.StartLevel(PuzzleCategory::Sticks);
        game.Wait(1);
        // The fifth solved puzzle brings the request for a rating, which five stars end.
        if (game.IsOpen(Popup::RateUs)) game.Tap("star5");
        SolveSticks(game);
        TakeCoinsAndGoHome();
    }
    game.Tap("challengesTile");
    const int beforeClaim = Coins();
    game.Tap("claim/any");
    ASSERT_TRUE(game.IsOpen(Popup::ChallengesReward));
    const int reward = game.TextOf("challengeReward").toInt();
    game.QuickTap("claim");
    game.QuickTap("claim");
    game.Wait(1);
    EXPECT_EQ(Coins(), beforeClaim + reward);
    GoHome();
    EXPECT_EQ(game.BadgeOn("challengesTile"), "4");
    game.Restart();
    EXPECT_EQ(Coins(), beforeClaim + reward);
    EXPECT_EQ(ChallengeBoard::Current().ClaimedChallenges(), 1);

    // The leap day: February has twenty-nine days, and its puzzle is the one offered.
    LiveOn(QDate(2024, 2, 29), 12);
    game.Restart();
    EXPECT_EQ(game.BadgeOn("dailyTile"), "1");
    TakeTheDailyReward();
    GoHome();
    SolveTheDailyPuzzle();
    EXPECT_EQ(TakeCoinsAndReadTheMonth(), "1/29");
    game.Tap("homeButton");
    game.Tap("dailyTile");
    EXPECT_EQ(DrawnDays(2), QString(28, 'o') + 'x');
    EXPECT_EQ(DrawnDays(1), 'x' + QString(30, 'o'));
}

TEST_F(Progression, TheWinPageShowsTheMonthOfTheDayJustSolvedThoughTheCalendarMovesOn) {
    SaveCompletedDays(2024, 1, DaysUpTo(30));
    SaveCompletedDays(2024, 2, DaysUpTo(28));
    LiveOn(QDate(2024, 3, 5), 12);
    game.RestartWithoutRewardPopups();

    // The last open day of February wins its trophy, while the calendar goes on to March.
    OpenDailyMonth(game, 2);
    game.Tap("day-2-29");
    game.Tap("playDaily");
    SolvePuzzle(game);
    EXPECT_EQ(TakeCoinsAndReadTheMonth(), "29/29");
    game.Tap("homeButton");

    // The last open day of March, after which the calendar goes back to January.
    SaveCompletedDays(2024, 3, DaysUpTo(4));
    game.Restart();
    SolveTheDailyPuzzle();
    EXPECT_EQ(TakeCoinsAndReadTheMonth(), "5/31");
}

} // namespace
