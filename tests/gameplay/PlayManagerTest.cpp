/*
 * Opens the Play page first with a puzzle that cannot be loaded, to follow its retries, and then
 * with a real level, to follow its timer. The load tests tell the attempts apart by the log and by
 * the reported retry counters. The timer tests read the seconds off the top bar before and after
 * time is let pass.
 */
#include <QRegularExpression>

#include "framework/puzzle/GameManager.h"
#include "shell/navigation/NavigationManager.h"
#include "support/GameTest.h"

namespace {

class Play : public Journey {
protected:
    /// Sticks are authored levels only, so an endless one can never be had.
    void AskForAPuzzleThatCannotBeHad() {
        GameManager::Instance().UpdateSelection(GamePlayType::Endless, PuzzleCategory::Sticks,
                                                PuzzleDifficulty::Easy);
        NavigationManager::Instance().MoveTo(PageName::Play);
    }

    QList<int> RetryCounters() {
        QList<int> counters;
        for (const QVariantMap& event : Reported("PuzzleFailToLoad")) {
            EXPECT_EQ(event.value("PuzzleData"), "Sticks_Endless_Easy");
            counters << event.value("RetryCounter").toInt();
        }
        return counters;
    }

    /// The top bar's timer in seconds.
    int Seconds() const {
        // The text carries markup, which must go before the split; "01:15" then gives 1 * 60 + 15
        // = 75. A missing part counts as zero.
        const QStringList minutesAndSeconds =
            game.TextOf("timer").remove(QRegularExpression("<[^>]*>")).split(':');
        return minutesAndSeconds.value(0).toInt() * 60 + minutesAndSeconds.value(1).toInt();
    }
};

TEST_F(Play, APuzzleThatCannotBeHadIsTriedThreeTimesASecondApartAndThenGivenUp) {
    AskForAPuzzleThatCannotBeHad();
    game.Wait(0.5);
    EXPECT_EQ(game.log.Take("Failed to load puzzle. Retrying..."), 1);
    // The tries fail at about 0, 1 and 2 seconds, so these 2 seconds bring two more, and giving up
    // follows at about 3.
    game.Wait(2);
    EXPECT_EQ(game.log.Take("Failed to load puzzle. Retrying..."), 2);
    EXPECT_EQ(game.log.Take("Max retries reached for loading puzzle."), 0);
    game.Wait(1);
    EXPECT_EQ(game.log.Take("Max retries reached for loading puzzle."), 1);
    EXPECT_EQ(RetryCounters(), QList({1, 2, 3}));

    game.Wait(5);
    EXPECT_EQ(game.log.Take("Failed to load puzzle. Retrying..."), 0);
}

TEST_F(Play, NoRetryOutlivesThePage) {
    AskForAPuzzleThatCannotBeHad();
    game.Wait(0.5);
    // Leaves before the first retry is due.
    game.QuickTap("backArrow");
    game.Wait(5);
    EXPECT_EQ(game.log.Take("Failed to load puzzle. Retrying..."), 1);
    EXPECT_EQ(RetryCounters(), QList({1}));
}

TEST_F(Play, ALevelThatIsLeftKeepsItsSecondsUntilItIsResumed) {
    game.StartLevel(PuzzleCategory::Series);
    game.Wait(75);
    const int secondsWhenLeft = Seconds();
    EXPECT_GE(secondsWhenLeft, 75);

    game.Tap("backArrow");
    game.Wait(30);
    game.Tap("playButton");
    EXPECT_GE(Seconds(), secondsWhenLeft);
    // The 30 seconds spent away would break this limit if they counted.
    EXPECT_LT(Seconds(), secondsWhenLeft + 5);
}

TEST_F(Play, APopupThatPausesPlayHoldsTheSecondsUntilItCloses) {
    game.StartLevel(PuzzleCategory::Series);
    game.Wait(10);
    game.Tap("helpButton");
    const int secondsWhenOpened = Seconds();
    game.Wait(30);
    EXPECT_EQ(Seconds(), secondsWhenOpened);

    game.Tap("closePopup");
    game.Wait(10);
    // Ten seconds of waiting, and about one more around the closing tap.
    EXPECT_NEAR(Seconds(), secondsWhenOpened + 11, 1);
}

} // namespace
