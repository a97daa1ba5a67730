/*
 * Plays the game through its own buttons and popups to check the spin wheel, the daily reward and
 * the request for a rating. A test usually writes save keys, restarts so that the launch picks
 * them up, and then acts by taps, waits and moves of the clock. Results are read from the text on
 * screen, from the saved values and from the reported events. The fixtures share the running game,
 * and the one for ratings builds on the one for daily rewards, because a daily reward that is due
 * would show up where a rating request is expected.
 */
#include "framework/GlobalEvents.h"
#include "framework/save/Saves.h"
#include "framework/utility/TimeUtility.h"
#include "pages/roulette/RoulettePage.h"
#include "platform/desktop/standins/DesktopSheets.h"
#include "shell/popups/PopupManager.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

namespace DailyReward = SavingData::DailyReward;
namespace RateUsData = SavingData::RateUsData;
namespace Roulette = SavingData::RouletteData;

/// Whether a stored time is that of the last few seconds.
bool IsJustNow(const QString& saved) {
    const QDateTime time = QDateTime::fromString(saved, Qt::ISODate);
    // A time ahead of the game's clock is refused as well as an old one, and text that does not
    // parse gives an invalid time, which fails first.
    return time.isValid() && time <= TimeUtility::UtcNow() && time.secsTo(TimeUtility::UtcNow()) < 10;
}

/// Collects the ad at the end of its count-down, and then taps at once, before its reward has arrived.
void CloseAdAndTap(TestGame& game, const QString& name) {
    // The collect button is there once the count-down is over. Both taps after it are quick ones,
    // so the second falls in the gap between closing the ad and receiving its reward.
    game.Wait(AdCard::Duration);
    game.QuickTap("collectAd");
    game.QuickTap(name);
    // The reward arrives within this second, so callers can check its effect straight away.
    game.Wait(1);
}

/// The count on the spin wheel's tile at Home, or nothing when it is hidden.
QString SpinBadge(const TestGame& game) { return game.BadgeOn("spinTile"); }

// Sets up a stock of free and ad spins and reads the wheel back from the screen. Free spins start
// at once, while an ad spin needs an ad first.
class Spins : public Journey {
protected:
    /// Restarts with this stock; the last ad spin so long ago, or never when `hoursAgo` is empty.
    void RestartWith(int freeSpins, int adSpins, std::optional<int> hoursAgo) {
        // The date is added only when `hoursAgo` has a value, so 0 (just now) differs from empty.
        // For example, 25 stores the present time less 90000 seconds.
        QList<Saves::Entry> entries{{Roulette::FreeSpinsKey, freeSpins}, {Roulette::AdSpinsKey, adSpins}};
        if (hoursAgo)
            entries.append({Roulette::LastAdSpinDateKey,
                            TimeUtility::ToSaveText(TimeUtility::UtcNow().addSecs(-3600 * *hoursAgo))});
        Saves::Save(Roulette::FileName, entries);
        // The stock is written behind the game's back, so it takes a restart for the badge and the
        // wheel to show it.
        game.Restart();
    }

    // Starts from Home, where the tile is. A failed ASSERT in a helper ends the helper alone, and
    // the calling test carries on.
    void OpenWheel() {
        game.Tap("spinTile");
        ASSERT_EQ(game.CurrentPage(), PageName::Roulette);
    }

    /// Taps the spin button and waits for the reward popup.
    void Spin() {
        // Needs a free spin in stock, since an ad spin would put its ad first. Nine seconds cover
        // the turning wheel and the half second before the popup.
        game.Tap("spinButton");
        game.Wait(9);
        ASSERT_TRUE(game.IsOpen(Popup::RouletteReward));
    }

    /// The coins of the sector that stands under the pointer at the top of the wheel.
    QString SectorUnderPointer() const {
        // A sector's place on screen is its own angle plus that of the item it turns with. A
        // sector at 90 on a disc turned to 280 comes to 370, which folds to 10 and so lies under
        // the pointer.
        for (RouletteReward* sector :
             RoulettePage::Instance()->findChild<FreeRouletteDisplay*>()->Rewards()) {
            const double onScreen = RouletteRules::FoldAngle(
                sector->Angle() + sector->parentItem()->property("angle").toDouble());
            // Twelve sectors take 30 degrees each, so the one under the pointer has its middle
            // less than 15 degrees from the top, on either side of the fold at 360.
            if (onScreen < 15 || onScreen > 345) return game.TextOf(sector);
        }
        // An empty text equals no prize, so a comparison with the popup's coins fails if no sector
        // matched.
        return {};
    }

    // Reads the balance as the player sees it. Text that is not a number counts as 0.
    int Coins() const { return game.TextOf("coins").toInt(); }

    /// Whether the spin button is lit, rather than greyed out as spent.
    bool IsSpinButtonLit() const { return game.Find("spinButtonFace")->property("filled").toBool(); }
};

// Runs on the fixture's new game without setting a stock, so the two ad spins are what a newcomer
// is given.
TEST_F(Spins, ANewPlayerHasTwoAdSpinsAndEachCostsAnAd) {
    EXPECT_EQ(SpinBadge(game), "2");
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "2 / 2");
    EXPECT_TRUE(game.IsShown("spinAdIcon"));
    EXPECT_TRUE(IsSpinButtonLit());
    EXPECT_EQ(game.TextOf("spinButton"), "Watch an ad to spin");

    game.Tap("spinButton");
    game.WatchAd();
    // Three seconds in, the wheel is still turning, yet the count has fallen already: a spin is
    // spent when it starts. The six seconds further down complete the nine that a spin needs.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("spinsText"), "1 / 2");
    game.Wait(6);
    ASSERT_TRUE(game.IsOpen(Popup::RouletteReward));
    // The reported reward is compared as a number with the popup's text, so this has to run before
    // the claim closes the popup.
    EXPECT_THAT(Reported("RouletteSpin"),
                ElementsAre(QVariantMap{{"RouletteType", "Free"},
                                        {"Reward", game.TextOf("rouletteReward").toInt()}}));
    EXPECT_EQ(Saves::Load<int>(Roulette::FileName, Roulette::AdSpinsKey), 1);
    EXPECT_TRUE(IsJustNow(Saves::Load<QString>(Roulette::FileName, Roulette::LastAdSpinDateKey)));
    game.Tap("claim");
    game.Tap("backArrow");
    EXPECT_EQ(SpinBadge(game), "1");
}

TEST_F(Spins, WhatWaitsIsCountedOnTheWayHomeButNotOnThePagesThePlayerIsBusyWith) {
    // The spins, the challenges, the daily puzzle and the rankings all wait for a newcomer.
    game.OpenFromMenu("menuColors");
    // Checks just that something is counted, so the test does not depend on how many things wait
    // for a newcomer.
    EXPECT_NE(game.BadgeOn("backArrow"), "");
    game.Tap("backArrow");
    game.OpenFromMenu("menuSettings");
    EXPECT_EQ(game.BadgeOn("backArrow"), "");
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::Sticks);
    ASSERT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(game.BadgeOn("backArrow"), "");

    // With the tutorials forgotten, the same level start leads to the Tutorials page instead of
    // the Play page, which is the second page to check.
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::Sticks);
    ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_EQ(game.BadgeOn("backArrow"), "");
}

// The popup for more coins opens while the wheel turns. The reward must still come up, and no
// popup animation may be left running afterwards.
TEST_F(Spins, CoinsOpenedDuringASpinLeaveTheRewardAndTheInputToThePlayer) {
    RestartWith(1, 0, 1);
    OpenWheel();
    game.Tap("spinButton");
    game.Tap("coins");
    ASSERT_TRUE(game.IsOpen(Popup::GetMoreCoins));
    game.Wait(9);
    EXPECT_FALSE(PopupManager::Instance().IsAnimating());
    EXPECT_TRUE(game.IsOpen(Popup::RouletteReward));
}

TEST_F(Spins, APopupMovingJustAsTheWheelPaysHoldsItsRewardBackButDoesNotTakeIt) {
    // Two rounds: in one the coins popup is opened just before the reward is due, in the other it
    // was opened at the start of the spin and is being closed at that moment.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "opening");
        RestartWith(1, 0, 1);
        OpenWheel();
        // Taken as a base for each round, so that a spin reported in the first round cannot end
        // the wait in the second.
        const qsizetype spins = Reported("RouletteSpin").size();
        game.Tap("spinButton");
        if (closing) game.Tap("coins");
        game.WaitUntil([&] { return Reported("RouletteSpin").size() > spins; });
        // The reward popup comes half a second after the wheel stops: "get more coins" moves across it.
        game.Wait(0.4);
        // Tapped 0.4 seconds after the stop, the popup begins to move 0.1 seconds before the
        // reward is due, so the two overlap. The assertion on the animation proves that they did.
        game.QuickTap(closing ? "closePopup" : "coins");
        ASSERT_TRUE(PopupManager::Instance().IsAnimating());
        game.Wait(1);
        ASSERT_TRUE(game.IsOpen(Popup::RouletteReward));
        // Read while the reward popup is open: nothing has been paid yet, so the claim has to add
        // exactly what was won.
        const int before = Coins();
        const int won = game.TextOf("rouletteReward").toInt();
        game.Tap("claim");
        EXPECT_EQ(Coins(), before + won);
        // In the opening round the coins popup is still there once the reward is claimed, and has
        // to be closed before the back arrow can be used.
        if (!closing) game.Tap("closePopup");
        game.Tap("backArrow");
        EXPECT_EQ(game.CurrentPage(), PageName::Home);
    }
}

TEST_F(Spins, AGameKilledBeforeItsRewardIsTakenPaysItOnceAtTheNextLaunchAndTheSpinStaysSpent) {
    for (const bool duringItsAd : {false, true}) {
        SCOPED_TRACE(duringItsAd ? "killed during the ad, which paused the game" : "killed on the popup");
        RestartWith(2, 0, 1);
        // Read before the spin, so it leaves out the reward that the next launch has to pay.
        const int coins = Coins();
        OpenWheel();
        Spin();
        const int won = game.TextOf("rouletteReward").toInt();
        game.KillOnReward(duringItsAd);

        game.Launch();
        game.Wait(1);
        EXPECT_EQ(Coins(), coins + won);
        OpenWheel();
        // Two free spins less the one used leave one. A killed game does not give the spin back on
        // top of its reward.
        EXPECT_EQ(game.TextOf("spinsText"), "1 / 1");
        // A second kill and launch shows that the payment was not left pending: if it were, the
        // balance would grow by the win once more.
        game.Kill();
        game.Launch();
        EXPECT_EQ(Coins(), coins + won);
    }
}

TEST_F(Spins, AdSpinsThatCannotBeReadAreNotOfferedUntilTheyCanBe) {
    RestartWith(0, 0, 1);
    // Set after the stock was written, as only reading is to fail. A newcomer is given two ad
    // spins, and a file that cannot be read must not be taken for a newcomer's.
    game.services.store.failingReads = {Roulette::FileName};
    game.Restart();
    EXPECT_EQ(SpinBadge(game), "");
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "0 / 0");
    game.log.Take("Fail to load");
}

// Counts below zero are read as zero, so neither the badge nor the wheel's text shows a negative
// number.
TEST_F(Spins, ADamagedStockReadsAsNoSpins) {
    RestartWith(-4, -2, 1);
    EXPECT_EQ(SpinBadge(game), "");
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "0 / 0");
}

TEST_F(Spins, WithoutSpinsTheWheelStandsStillAndSaysWhenToComeBack) {
    RestartWith(0, 0, 1);
    EXPECT_EQ(SpinBadge(game), "");
    OpenWheel();
    EXPECT_FALSE(game.IsShown("spinAdIcon"));
    EXPECT_FALSE(IsSpinButtonLit());
    // The angle is compared exactly after nine seconds, long enough for a whole spin, so even a
    // slight turn would fail.
    const double angle = game.Find("disc")->property("angle").toDouble();
    game.Tap("spinButton");
    EXPECT_EQ(game.TextOf("toastTitle"), "No spins left");
    game.Wait(9);
    EXPECT_EQ(game.Find("disc")->property("angle").toDouble(), angle);
    EXPECT_FALSE(game.IsOpen(Popup::RouletteReward));
}

TEST_F(Spins, TheWheelPaysTheSectorUnderThePointerPlainlyOrThreefoldForAnAd) {
    RestartWith(3, 0, 1);
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "3 / 3");
    // The second round claims by ad and the others plainly. A win of 20 pays 20 in a plain round
    // and 60 in the ad round; a plain claim that also counted would make it 80.
    for (int spin = 0; spin < 3; ++spin) {
        EXPECT_TRUE(IsSpinButtonLit());
        const int before = Coins();
        Spin();
        const QString won = game.TextOf("rouletteReward");
        // Compared before the claim, while the wheel stands where it stopped and the popup still
        // shows the win.
        EXPECT_EQ(SectorUnderPointer(), won);
        if (spin == 1) {
            game.Tap("claimWithAd");
            // The ad's reward is on its way: a plain claim meanwhile pays nothing more.
            CloseAdAndTap(game, "claim");
            EXPECT_EQ(Coins(), before + 3 * won.toInt());
        } else {
            game.Tap("claim");
            EXPECT_EQ(Coins(), before + won.toInt());
        }
        EXPECT_FALSE(game.IsOpen(Popup::RouletteReward));
    }
    // The total stays at the three spins found when the page was opened, while the count beside it
    // has gone down to none.
    EXPECT_EQ(game.TextOf("spinsText"), "0 / 3");
    EXPECT_FALSE(IsSpinButtonLit()) << "the last spin is spent";
    EXPECT_EQ(Saves::Load<int>(Roulette::FileName, Roulette::FreeSpinsKey), 0);
}

TEST_F(Spins, ASpinLocksNavigationUntilItsRewardIsOffered) {
    RestartWith(1, 0, 1);
    OpenWheel();
    game.Tap("spinButton");
    game.Tap("backArrow");
    EXPECT_EQ(game.CurrentPage(), PageName::Roulette);
    // A second tap on the spin button during the spin must not start another. The single reported
    // spin at the end confirms it.
    game.Tap("spinButton");
    game.Wait(9);
    // Taking the coins is the only way out, so a win cannot be thrown away.
    EXPECT_FALSE(game.IsShown("closePopup"));
    const int won = game.TextOf("rouletteReward").toInt();
    game.Tap("claim");
    // 250 is the balance that this game starts with; setting the stock does not touch it.
    EXPECT_EQ(Coins(), 250 + won);
    game.Tap("backArrow");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_EQ(Reported("RouletteSpin").size(), 1);
}

// Draws from the wheel's rules directly, without turning it. Of 13000 draws each thirteenth is
// worth 1000, so eleven sectors expect 1000 wins and the one at 345 degrees expects 2000.
TEST_F(Spins, OneSectorOfTwelveHoldsTwoOfTheThirteenDraws) {
    const QList<RouletteReward*> sectors =
        RoulettePage::Instance()->findChild<FreeRouletteDisplay*>()->Rewards();
    ASSERT_EQ(sectors.size(), 12);
    QMap<double, int> wins;
    constexpr int Draws = 13000;
    for (int draw = 0; draw < Draws; ++draw) {
        const SpinDraw spin = RouletteRules::DrawSpin();
        const double stop = RouletteRules::FoldAngle(spin.total);
        // The total turn, folded to one circle, has to end on the target rounded to a whole
        // degree.
        ASSERT_EQ(stop, RouletteRules::FoldAngle(std::nearbyint(spin.target)));
        // Exactly one sector must claim the stop. A gap between sectors would give none and an
        // overlap two, and the search below relies on there being one.
        ASSERT_EQ(std::ranges::count_if(sectors, [stop](auto* s) { return s->IsRewardSelected(stop); }), 1);
        const auto sector =
            std::ranges::find_if(sectors, [stop](auto* s) { return s->IsRewardSelected(stop); });
        ++wins[RouletteRules::FoldAngle((*sector)->Angle())];
    }
    // A sector that is never drawn has no entry in the map, so the loop below would pass over it.
    // This count catches that.
    ASSERT_EQ(wins.size(), 12);
    for (const auto& [angle, count] : wins.asKeyValueRange()) {
        // Four standard deviations either way.
        const double expected = Draws * (angle == 345 ? 2 : 1) / 13.0;
        // The square root of the expected count serves as the standard deviation, which allows
        // about 126 wins either way around 1000 and about 179 around 2000.
        EXPECT_NEAR(count, expected, 4 * std::sqrt(expected)) << angle;
    }
}

TEST_F(Spins, AdSpinsComeBackOneEveryTenHoursUpToThree) {
    // 25 hours hold two full spans of ten, which gives two spins.
    RestartWith(0, 0, 25);
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "2 / 2");
    game.Tap("backArrow");
    game.Restart();
    // The refill leaves the time of the last ad spin as it was, so the same hours count again.
    OpenWheel();
    // Counting the same 25 hours again would make four, and the cap holds it at three.
    EXPECT_EQ(game.TextOf("spinsText"), "3 / 3");

    // Nine hours fall short of a full span, so the one saved spin stays alone.
    RestartWith(0, 1, 9);
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "1 / 1");
    game.Tap("backArrow");
    // A saved stock above the cap is cut to three, even with no time gone by since the last ad
    // spin.
    RestartWith(0, 5, 0);
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "3 / 3");
}

TEST_F(Spins, ADamagedTimeOfTheLastAdSpinCountsFromTheFirstStartThatReadsIt) {
    Saves::Save(Roulette::FileName,
                {{Roulette::AdSpinsKey, 0}, {Roulette::LastAdSpinDateKey, QString("soon")}});
    game.Restart();
    EXPECT_EQ(game.log.Take("Format exception for: soon. Exception: not of the form yyyy-MM-ddTHH:mm:ssZ"),
              1);
    // The launch that met the unreadable time has saved its own time in its place.
    EXPECT_TRUE(IsJustNow(Saves::Load<QString>(Roulette::FileName, Roulette::LastAdSpinDateKey)));

    // Ten hours after the repaired time exactly one spin is due, which shows that the refill
    // counts from the repair.
    game.clock.SetDate(TimeUtility::UtcNow().addSecs(10 * 3600));
    game.Restart();
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "1 / 1");
}

TEST_F(Spins, ASecondTapWhileTheAdsSpinIsOnItsWaySpendsNothing) {
    RestartWith(0, 1, 1);
    OpenWheel();
    game.Tap("spinButton");
    // The second tap falls after the ad has closed and before its spin begins. It must neither
    // spend another spin nor start one, so one spin is reported and the ad stock ends at 0.
    CloseAdAndTap(game, "spinButton");
    game.Wait(9);
    game.Tap("claim");
    EXPECT_EQ(Reported("RouletteSpin").size(), 1);
    EXPECT_EQ(Saves::Load<int>(Roulette::FileName, Roulette::AdSpinsKey), 0);
    EXPECT_EQ(game.TextOf("spinsText"), "0 / 1");
}

// The spin was paid for with an ad, so leaving early must not lose it: the ad stock drops from 1
// to 0 and the free stock rises from 0 to 1.
TEST_F(Spins, AnAdSpinWhoseRewardArrivesAfterThePlayerLeftWaitsAsAFreeSpin) {
    RestartWith(0, 1, 1);
    OpenWheel();
    game.Tap("spinButton");
    CloseAdAndTap(game, "backArrow");
    ASSERT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_EQ(SpinBadge(game), "1");
    EXPECT_EQ(Saves::Load<int>(Roulette::FileName, Roulette::FreeSpinsKey), 1);
    EXPECT_EQ(Saves::Load<int>(Roulette::FileName, Roulette::AdSpinsKey), 0);

    OpenWheel();
    EXPECT_FALSE(game.IsShown("spinAdIcon"));
    EXPECT_EQ(game.TextOf("spinButton"), "Spin the wheel");
    Spin();
    EXPECT_EQ(Reported("Rewarded").size(), 1) << "the spin needed no second ad";
}

// The total is set when the page opens. During the visit the text reads 2 of 3, and on the next
// visit the two that are left are the new total.
TEST_F(Spins, TheCountFallsDuringASpinAndTheTotalFollowsOnTheNextVisit) {
    RestartWith(3, 0, 1);
    OpenWheel();
    game.Tap("spinButton");
    EXPECT_EQ(game.TextOf("spinsText"), "2 / 3");
    game.Wait(9);
    game.Tap("claim");
    game.Tap("backArrow");
    OpenWheel();
    EXPECT_EQ(game.TextOf("spinsText"), "2 / 2");
}

TEST_F(Spins, EveryPrizeReadsUprightBeforeAndAfterASpin) {
    RestartWith(1, 0, 1);
    OpenWheel();
    const auto expectUpright = [this](const char* when) {
        for (QQuickItem* prize : game.FindAll("sectorReward")) {
            // Mapping a prize's own downward step into the scene and subtracting the origin leaves
            // its rotation without its position. A prize on its side has a sideways part, and one
            // upside down points up, so both checks are needed.
            const QPointF down = prize->mapToScene({0, 1}) - prize->mapToScene({0, 0});
            EXPECT_NEAR(down.x(), 0, 1e-6) << when;
            EXPECT_GT(down.y(), 0) << when;
        }
    };
    expectUpright("at rest");
    Spin();
    expectUpright("where the spin stopped");
}

// Brings the daily reward about by solving levels and moving the clock. Tests call SolveFirstLevel
// before they compare balances, since it sets the base amount.
class Rewards : public Journey {
protected:
    /// Solves the first level, which makes the daily reward due at the next puzzle shown.
    void SolveFirstLevel() {
        game.StartLevel(PuzzleCategory::Sticks);
        EXPECT_FALSE(game.IsOpen(Popup::DailyReward));
        SolveSticks(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.CollectWinCoins();
        coins = Coins();
    }

    /// Shows the next level, and answers which reward popup follows it.
    std::optional<Popup> ShowPuzzle() {
        // The win page is left by its home button and other pages by the back arrow, tapped until
        // Home is reached. Callers deal with an open popup first.
        if (game.CurrentPage() == PageName::Win) game.Tap("homeButton");
        while (game.CurrentPage() != PageName::Home) game.Tap("backArrow");
        game.StartLevel(PuzzleCategory::Sticks);
        game.Wait(1);
        // The daily reward is looked for first, so it is the answer even if both popups were open.
        // With neither open the result is empty.
        for (Popup popup : {Popup::DailyReward, Popup::RateUs}) {
            if (game.IsOpen(popup)) return popup;
        }
        return {};
    }

    // Moves on from the game's present time, so calls add up: -5 and then 28 leave the clock 23
    // hours ahead.
    void MoveClock(int hours) { game.clock.SetDate(TimeUtility::UtcNow().addSecs(3600 * hours)); }

    /// Completes puzzles behind the scenes, for the counts that the rules look at.
    static void Complete(int puzzles) {
        // Raises the completion event itself, so that counts of solved puzzles grow without a page
        // being opened or a level being used up.
        for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
            GlobalEvents::GamePlay::OnPuzzleCompleted.Raise(
                {GamePlayType::Endless, PuzzleCategory::CrossMath, PuzzleDifficulty::Easy, 60, false, true});
        }
    }

    int Coins() const { return game.TextOf("coins").toInt(); }

    QString SavedClaim() const {
        return Saves::Load<QString>(DailyReward::FileName, DailyReward::DailyRewardLastDateKey);
    }

    // The balance after the first level's coins were taken, set by SolveFirstLevel. Claims are
    // measured against it.
    int coins = 0;
};

TEST_F(Rewards, TheDailyRewardFollowsTheFirstSolveAndLeadsToTheWheel) {
    SolveFirstLevel();
    game.Tap("newGameButton");
    game.Wait(1);
    ASSERT_TRUE(game.IsOpen(Popup::DailyReward));
    EXPECT_EQ(game.TextOf("dailyRewardCoins"), "50");
    EXPECT_EQ(game.TextOf("dailyRewardSpins"), "2");

    game.Tap("claim");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(game.TextOf("toastCoins"), "50");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Roulette);
    // The two spins of the reward join the two ad spins of a newcomer.
    EXPECT_EQ(game.TextOf("spinsText"), "4 / 4");
    EXPECT_TRUE(IsJustNow(SavedClaim()));
}

TEST_F(Rewards, TheDailyRewardComesBackADayAfterTheClaimAndNotBeforeEvenWithTheClockTurnedBack) {
    SolveFirstLevel();
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    // Closed without a claim, it comes back with the next puzzle.
    game.Tap("closePopup");
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    game.Tap("claim");
    game.Wait(1);

    // Seen from the claim, the clock now stands at -5 hours, then at 23 and last at 24. Only the
    // last is a full day, and a claim that lies in the future does not count as old.
    MoveClock(-5);
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
    MoveClock(5 + 23);
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
    MoveClock(1);
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
}

TEST_F(Rewards, ARewardWhoseDateCannotBeReadWaitsUntilItCanAndIsNotPaidTwice) {
    SolveFirstLevel();
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    game.Tap("claim");
    game.Wait(1);

    game.services.store.failingReads = {DailyReward::FileName};
    game.Restart();
    ASSERT_EQ(ShowPuzzle(), std::nullopt);
    // Now more than a day has passed since the claim, so it is the unreadable date alone that
    // holds the reward back.
    MoveClock(25);
    ASSERT_EQ(ShowPuzzle(), std::nullopt);

    game.services.store.failingReads.clear();
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    game.log.Take("Fail to load daily reward data");
}

TEST_F(Rewards, AClaimWithAnAdPaysThreefoldOnceAndFillsTheFreeSpinsToTheirCap) {
    Saves::Save(SavingData::RouletteData::FileName, SavingData::RouletteData::FreeSpinsKey, 5);
    game.Restart();
    SolveFirstLevel();
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    game.Tap("claimWithAd");
    // The ad's reward arrives a moment after the ad has closed; a plain claim meanwhile pays nothing.
    game.Wait(AdCard::Duration);
    game.QuickTap("collectAd");
    game.QuickTap("claim");
    game.Wait(2);
    // Three times 50 coins. Had the plain claim paid as well, it would be 200.
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(game.CurrentPage(), PageName::Roulette);
    // Five free spins and six more make eight; two ad spins are added.
    EXPECT_EQ(game.TextOf("spinsText"), "10 / 10");
    while (game.CurrentPage() != PageName::Home) game.Tap("backArrow");
    EXPECT_EQ(SpinBadge(game), "10");
}

TEST_F(Rewards, ADamagedClaimTimeIsReplacedOnceSoThatTheRewardReturnsADayLater) {
    Saves::Save(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, QString("yesterday"));
    game.Restart();
    EXPECT_EQ(
        game.log.Take("Format exception for: yesterday. Exception: not of the form yyyy-MM-ddTHH:mm:ssZ"), 1);
    const QString repaired = SavedClaim();
    EXPECT_NE(repaired, "yesterday");
    SolveFirstLevel();
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
    // A day after the repaired time the reward is due. The saved time stays the same until a
    // claim, so the repair happens once and does not push the reward further off.
    MoveClock(24);
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    EXPECT_EQ(SavedClaim(), repaired);
}

// Adds the saved state of the rating request. The solved puzzles come from Complete, which the
// tests call before RestartRateable.
class RateUs : public Rewards {
protected:
    /// Starts with five solved puzzles, the daily reward just claimed, and the rating as it is saved.
    void RestartRateable(int target = 5) {
        // A claim made just now keeps the daily reward from being due, which ShowPuzzle would
        // otherwise report in place of the rating.
        Saves::Save(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, TimeUtility::NowAsSaveText());
        Saves::Save(RateUsData::FileName, {{RateUsData::CurrentRateTargetKey, target},
                                           {RateUsData::FiveStarsGivenKey, false},
                                           {RateUsData::RateUsShowedDateKey, QString()}});
        game.Restart();
    }

    int SavedTarget() const {
        return Saves::Load<int>(RateUsData::FileName, RateUsData::CurrentRateTargetKey);
    }
};

TEST_F(RateUs, EachStarShortOfFiveRaisesTheTargetAndTheLowestAskWhatWentWrong) {
    Complete(5);
    struct Case {
        int star;
        int target;
        bool asksForFeedback;
    };
    // Four stars move the target from 5 to 35, and each star fewer adds another 15: 50, 65 and 80.
    for (const auto [star, target, asksForFeedback] :
         {Case{1, 80, true}, Case{2, 65, true}, Case{3, 50, true}, Case{4, 35, false}}) {
        RestartRateable();
        ASSERT_EQ(ShowPuzzle(), Popup::RateUs) << star;
        game.Tap(QString("star%1").arg(star));
        EXPECT_EQ(game.TextOf("toastTitle"), "Thank you!");
        game.Wait(1);
        EXPECT_EQ(SavedTarget(), target) << star;
        EXPECT_EQ(game.IsOpen(Popup::FeedbackContact), asksForFeedback) << star;
        // Reports pile up over the rounds, so the last one belongs to this star.
        EXPECT_EQ(Reported("RateGiven").last(), (QVariantMap{{"Stars", QString::number(star)}}));
        if (asksForFeedback) game.Tap("closePopup");
    }
    EXPECT_EQ(game.services.phone.storeReviews, 0);
}

TEST_F(RateUs, AfterFourStarsItWaitsForThirtyFiveSolvedPuzzlesAndThreeDays) {
    Complete(5);
    RestartRateable();
    EXPECT_EQ(ShowPuzzle(), Popup::RateUs);
    game.Tap("star4");
    game.Wait(1);

    // 5 and 30 solved puzzles reach the target of 35, so only the days are still missing.
    Complete(30);
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
    // At 71 hours the daily reward is due too and comes first. It is claimed to clear the way, so
    // the next empty answer is about the rating alone, which needs the 72nd hour.
    MoveClock(71);
    EXPECT_EQ(ShowPuzzle(), Popup::DailyReward);
    game.Tap("claim");
    game.Wait(1);
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
    MoveClock(1);
    EXPECT_EQ(ShowPuzzle(), Popup::RateUs);
}

TEST_F(RateUs, FiveStarsAskTheStoreForItsReviewSheetAndEndTheRequests) {
    Complete(5);
    RestartRateable();
    EXPECT_EQ(ShowPuzzle(), Popup::RateUs);
    game.Tap("star5");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(Popup::FeedbackContact));
    EXPECT_EQ(game.services.phone.storeReviews, 1);

    Complete(200);
    MoveClock(24 * 30);
    // Saved after the clock has moved, so the claim counts as fresh there. A daily reward could
    // otherwise appear and hide whether the rating stayed away.
    Saves::Save(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, TimeUtility::NowAsSaveText());
    game.Restart();
    EXPECT_EQ(ShowPuzzle(), std::nullopt);
}

TEST_F(RateUs, AStarTappedWhileThePopupOpensDoesNothing) {
    Complete(5);
    RestartRateable();
    game.StartLevel(PuzzleCategory::Sticks);
    ASSERT_TRUE(game.IsOpen(Popup::RateUs));
    game.Tap("closePopup");
    game.Wait(1);
    // A show counts whether or not the player rates.
    EXPECT_FALSE(Saves::Load<QString>(RateUsData::FileName, RateUsData::RateUsShowedDateKey).isEmpty());

    // 72 hours are the three days that must pass after a show before the next one.
    MoveClock(72);
    Saves::Save(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, TimeUtility::NowAsSaveText());
    game.Restart();
    // The event is raised directly so that the test can catch the popup on its way in, at the
    // moment its third star appears.
    GlobalEvents::GamePlay::OnPuzzleDisplayed.Raise(GamePlayType::Level, PuzzleCategory::Sticks,
                                                    PuzzleDifficulty::Easy);
    game.WaitUntil([this] { return game.IsShown("star3"); });
    game.QuickTap("star3");
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen(Popup::RateUs));
    // Three stars would have raised the target to 50.
    EXPECT_EQ(SavedTarget(), 5);
}

TEST_F(RateUs, TheFeedbackPopupOffersTheSupportMail) {
    Complete(5);
    RestartRateable();
    EXPECT_EQ(ShowPuzzle(), Popup::RateUs);
    game.Tap("star1");
    game.Wait(1);
    game.Tap("popupAction");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(Popup::FeedbackContact));
    // Asserted before the list is indexed, since reading the first entry of an empty list is not
    // allowed.
    ASSERT_EQ(game.services.apps.opened.size(), 1);
    EXPECT_TRUE(game.services.apps.opened[0].startsWith("mailto:"));
}

} // namespace
