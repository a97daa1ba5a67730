/*
 * Follows the daily puzzle from the calendar through play to the win page, the Home badge and the
 * awards. Most tests prepare the clock or the saved days, restart so that the game starts from
 * them, and then act through named items on the screen. Tests that set no date run on March 5,
 * 2025. Calendar months are compared as text with one character a day: "o" for open, "x" for
 * solved and "-" for a day still to come. A day's category and unfinished puzzle are kept under a
 * day-month-year key until it is solved, while solved days are saved as a list for each month.
 */
#include "framework/puzzle/PuzzleTraits.h"
#include "framework/save/Saves.h"
#include "framework/services/Localization.h"
#include "framework/utility/PreferencesExtensions.h"
#include "pages/daily/DailyPuzzlePage.h"
#include "support/DailyPlayer.h"
#include "support/GameTest.h"
#include "support/PuzzlePlayer.h"

namespace {

using enum DayStatus;
using SavingData::DailyPuzzle::CompletedDaysKey;
using SavingData::DailyPuzzle::DataSoFileName;

// The page and its cells are looked up again on each call, because restarts and moves between
// months replace them. A reference kept across such a step could outlive its object.
class Daily : public Journey {
protected:
    /// Restarts on a local date and time, which is UTC unless the zone was changed.
    void RestartOn(QDate date, QTime time = QTime(12, 0)) {
        // The clock is set before the restart, so the new run opens on that day. The zone is taken
        // from the clock itself, which makes the given time local.
        game.clock.SetDate(QDateTime(date, time, game.clock.TimeZone()));
        game.Restart();
    }

    DailyPuzzlePage& Page() { return *Scene::FindFirst<DailyPuzzlePage>(Scene::Root()); }

    /// The cell of a day of the shown month or of one beside it.
    DaySelection& Cell(int month, int day) {
        for (DaySelection* cell : Scene::FindAll<DaySelection>()) {
            // Only month and day are compared, as the calendar stays within one year. A month that
            // is not built at the moment has no cells, and the search ends in the exception below.
            if (cell->Month() == month && cell->Day() == day) return *cell;
        }
        throw std::logic_error("No such day");
    }

    /// The count on the Home tile, empty while it is hidden.
    QString DailyBadge() const { return game.BadgeOn("dailyTile"); }

    // Reads the saved list directly, so a test can tell what was stored apart from what the
    // calendar draws.
    QList<int> SavedDays(int year, int month) {
        return Saves::Load<QList<int>>(DataSoFileName, CompletedDaysKey(year, month));
    }

    // Expects the daily page with an unsolved day selected, and ends on the win page. To go on,
    // callers collect the coins and return Home.
    void PlaySelectedDay() {
        game.Tap("playDaily");
        ASSERT_EQ(game.CurrentPage(), PageName::Play);
        SolvePuzzle(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
    }
};

TEST_F(Daily, OnNewYearsDayOnlyTheFirstOfJanuaryIsOpen) {
    RestartOn(QDate(2026, 1, 1), QTime(9, 0));
    EXPECT_EQ(DailyBadge(), "1");

    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "January 2026");
    EXPECT_EQ(game.TextOf("monthProgress"), "0/31");
    // One open day and 30 closed ones make the 31 characters of January.
    EXPECT_EQ(DrawnDays(1), "o" + QString(30, '-'));
    for (int month = 2; month <= 12; ++month) {
        ShowDailyMonth(game, month);
        EXPECT_EQ(DrawnDays(month), QString(QDate(2026, month, 1).daysInMonth(), '-')) << month;
    }
    ShowDailyMonth(game, 1);
    EXPECT_TRUE(Cell(1, 1).IsSelected());
    EXPECT_TRUE(game.IsShown("playPanel"));
    EXPECT_EQ(game.TextOf("playPanel"), "The puzzle of January 1");

    // A day still to come cannot be picked.
    game.Tap("day-1-2");
    EXPECT_TRUE(Cell(1, 1).IsSelected());
    EXPECT_FALSE(Cell(1, 2).IsSelected());
    EXPECT_EQ(Page().Day(), 1);

    // The calendar covers a single year: there is no way back from January and, as checked below,
    // none forward from December.
    EXPECT_FALSE(game.IsShown("previousMonth"));
    ShowDailyMonth(game, 11);
    EXPECT_EQ(game.TextOf("monthTitle"), "November 2026");
    EXPECT_TRUE(game.IsShown("nextMonth"));
    game.Tap("nextMonth");
    EXPECT_FALSE(game.IsShown("nextMonth"));
    EXPECT_TRUE(game.IsShown("previousMonth"));

    // Back on the page, the calendar opens again on the month of the selected day.
    game.Tap("backArrow");
    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "January 2026");
}

TEST_F(Daily, TheChosenDayIsWrittenAsEachLanguageWritesADate) {
    // The first of the month is used because French writes it as "1er", unlike the other days.
    const std::pair<QString, QString> dates[]{
        {"en", "The puzzle of December 1"},    {"de", "Das Rätsel vom 1. Dezember"},
        {"es", "El puzle del 1 de diciembre"}, {"fr", "Le puzzle du 1er décembre"},
        {"ru", "Головоломка за 1 декабря"},
    };
    for (const auto& [locale, date] : dates) {
        // The language is stored before the restart, so that the new run starts in it.
        game.services.preferences->SetString(Localization::SelectedLocaleKey, locale);
        RestartOn(QDate(2026, 12, 1));
        game.Tap("dailyTile");
        EXPECT_EQ(game.TextOf("dailyDate"), date);
    }
    // Russian is the last entry of the loop, so the game is still in Russian for the rest of the
    // test. Reordering the list would break these checks.
    ShowDailyMonth(game, 11);
    game.Tap("day-11-2");
    EXPECT_EQ(game.TextOf("dailyDate"), "Головоломка за 2 ноября");

    // A solved day is named the same way.
    SaveCompletedDays(2026, 11, {3});
    RestartOn(QDate(2026, 12, 1));
    game.Tap("dailyTile");
    ShowDailyMonth(game, 11);
    game.Tap("day-11-3");
    EXPECT_EQ(game.TextOf("completedText"), "Вы решили головоломку за 3 ноября");
}

TEST_F(Daily, ADayIsPlayedFromItsCellResumedAfterARestartAndMarkedWhenSolved) {
    OpenDailyMonth(game, 3);
    EXPECT_TRUE(Cell(3, 5).IsSelected());
    game.Tap("day-3-3");
    EXPECT_FALSE(Cell(3, 5).IsSelected());
    EXPECT_TRUE(Cell(3, 3).IsSelected());
    EXPECT_EQ(game.TextOf("playPanel"), "The puzzle of March 3");
    // Far enough for the month's cells to be taken down and built again on the way back.
    ShowDailyMonth(game, 1);
    EXPECT_THROW(Cell(3, 3), std::logic_error);
    ShowDailyMonth(game, 3);
    EXPECT_TRUE(Cell(3, 3).IsSelected());
    EXPECT_FALSE(Cell(3, 5).IsSelected());
    EXPECT_EQ(game.TextOf("playPanel"), "The puzzle of March 3");

    game.Tap("playDaily");
    ASSERT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(game.TextOf("pageTitle"), "Daily · March 3") << "the header names the day played";
    const PuzzleCategory category = GameManager::Instance().Category();
    const PuzzlePtr puzzle = GameManager::Instance().PuzzleData();
    EXPECT_EQ(GameManager::Instance().PlayType(), GamePlayType::DailyPuzzle);
    // Opening the day has stored its category under day-month-year, which lets the restarted game
    // return to the same one.
    EXPECT_EQ(Preferences().GetString("3-3-2025", {}), NameOf(category));
    game.Wait(30);

    game.Restart();
    OpenDailyMonth(game, 3);
    game.Tap("day-3-3");
    game.Tap("playDaily");
    const GameManager& selection = GameManager::Instance();
    EXPECT_EQ(selection.Category(), category);
    EXPECT_EQ(selection.Difficulty(), puzzle->Difficulty());
    // The 30 seconds waited before the restart must still be on the puzzle's clock, which shows
    // that it was resumed and not made anew.
    EXPECT_GE(dynamic_cast<const IEndlessProperties&>(*selection.PuzzleData()).CurrentTime(), 30);

    SolvePuzzle(game);
    ASSERT_EQ(game.CurrentPage(), PageName::Win);
    EXPECT_THAT(SavedDays(2025, 3), ElementsAre(3));
    // Solving clears both leftovers of the day, the stored category and the saved puzzle. Only the
    // entry in the month's list remains.
    EXPECT_FALSE(Preferences().HasKey("3-3-2025"));
    EXPECT_FALSE(Saves::KeyExists(SavingData::DailyPuzzle::PuzzlesFileName, "3-3-2025"));

    game.CollectWinCoins();
    game.Tap("homeButton");
    game.Tap("dailyTile");
    // Days 1, 2, 4 and 5 are open and day 3 is solved. Later days are cut off by taking five
    // characters.
    EXPECT_EQ(DrawnDays(3).first(5), "ooxoo");
    EXPECT_EQ(game.TextOf("monthProgress"), "1/31");
    EXPECT_TRUE(Cell(3, 5).IsSelected());
    EXPECT_EQ(Reported("PuzzleCompleted").size(), 1);

    game.Restart();
    // Starting the game again must not draw a new category for a day that is already solved.
    EXPECT_FALSE(Preferences().HasKey("3-3-2025"));
    game.Tap("dailyTile");
    EXPECT_EQ(DrawnDays(3).first(5), "ooxoo");
}

TEST_F(Daily, SolvingTheLastOpenDayLowersTheBadgeAndLeavesNothingToPlay) {
    SaveCompletedDays(2025, 1, DaysUpTo(31));
    SaveCompletedDays(2025, 2, DaysUpTo(28));
    // Four of March's five open days are solved and both earlier months are full, so the badge
    // counts one. The days are out of order on purpose: the list need not be sorted.
    SaveCompletedDays(2025, 3, {2, 4, 1, 3});
    game.Restart();
    EXPECT_EQ(DailyBadge(), "1");

    game.Tap("dailyTile");
    game.Tap("day-3-2");
    EXPECT_FALSE(game.IsShown("playPanel"));
    EXPECT_EQ(game.TextOf("completedText"), "You solved the puzzle of March 2");
    game.Tap("day-3-5");
    EXPECT_FALSE(game.IsShown("completedPanel"));
    PlaySelectedDay();

    game.CollectWinCoins();
    game.Tap("homeButton");
    EXPECT_EQ(DailyBadge(), "");
    game.Tap("dailyTile");
    EXPECT_FALSE(game.IsShown("playPanel"));
    EXPECT_EQ(game.TextOf("completedText"),
              "Every puzzle so far is solved. Come back tomorrow for the next!");

    game.Restart();
    EXPECT_EQ(DailyBadge(), "");
    // A new day opens one more puzzle.
    RestartOn(QDate(2025, 3, 6));
    EXPECT_EQ(DailyBadge(), "1");
}

TEST_F(Daily, OddAndEvenDaysDrawFromTheirOwnListsAndADayKeepsItsCategory) {
    game.Tap("dailyTile");
    // setProperty returns true only for a property the class declares, so a misspelt name fails
    // here instead of quietly adding a dynamic property.
    ASSERT_TRUE(
        Page().setProperty("oddDayCategories", QVariant::fromValue(QList{PuzzleCategory::NumbersSum})));
    ASSERT_TRUE(Page().setProperty("evenDayCategories",
                                   QVariant::fromValue(QList{PuzzleCategory::InteractiveCalculation})));
    // What a damaged preference or an older game may have left is not a category of the day.
    Preferences().SetString("3-3-2025", "Sticks");

    game.Tap("day-3-3");
    game.Tap("playDaily");
    EXPECT_EQ(GameManager::Instance().Category(), PuzzleCategory::NumbersSum);
    // The unusable text is replaced by the category drawn from the odd list, so the day has a
    // valid one from now on.
    EXPECT_EQ(Preferences().GetString("3-3-2025", {}), "NumbersSum");
    game.Tap("backArrow");

    game.Tap("day-3-4");
    game.Tap("playDaily");
    EXPECT_EQ(GameManager::Instance().Category(), PuzzleCategory::InteractiveCalculation);
    game.Tap("backArrow");

    // Once a day has its category, a change of the lists does not move it.
    Page().setProperty("oddDayCategories", QVariant::fromValue(QList{PuzzleCategory::CrossMath}));
    // The new lists would give day 3 CrossMath, yet it keeps the NumbersSum stored when it was
    // first opened.
    Page().setProperty("evenDayCategories", QVariant::fromValue(QList{PuzzleCategory::NumbersSum}));
    game.Tap("day-3-3");
    game.Tap("playDaily");
    EXPECT_EQ(GameManager::Instance().Category(), PuzzleCategory::NumbersSum);
}

TEST_F(Daily, EachCategoryOfTheDaysIsAGeneratedModeThatCanBePlayed) {
    game.Tap("dailyTile");
    const auto listed = [this](const char* list) {
        const QList<PuzzleCategory> categories = Page().property(list).value<QList<PuzzleCategory>>();
        return QSet(categories.begin(), categories.end());
    };
    const QSet<PuzzleCategory> categories = listed("oddDayCategories") | listed("evenDayCategories");
    EXPECT_EQ(categories, (QSet{PuzzleCategory::CrossMath, PuzzleCategory::NumbersSum,
                                PuzzleCategory::InteractiveCalculation}));

    for (PuzzleCategory category : categories) {
        // The selected day is March 5, an odd day, so setting the odd list alone decides the
        // category.
        Page().setProperty("oddDayCategories", QVariant::fromValue(QList{category}));
        game.Tap("playDaily");
        ASSERT_EQ(game.CurrentPage(), PageName::Play);
        EXPECT_EQ(GameManager::Instance().PuzzleData()->Category(), category);
        EXPECT_TRUE(DailySelection::Current().AvailableDifficulties().contains(
            GameManager::Instance().PuzzleData()->Difficulty()));
        // The next category is another day's.
        Preferences().DeleteKey("5-3-2025");
        game.Tap("backArrow");
    }
}

TEST_F(Daily, APuzzleFinishedAfterMidnightOnNewYearsEveCountsForTheOldYear) {
    RestartOn(QDate(2025, 12, 31), QTime(23, 50));
    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "December 2025");
    game.Tap("playDaily");
    // The clock passes midnight while the puzzle is open and without a restart, so the game still
    // has to know which day it was opened for.
    game.clock.SetDate(QDateTime(QDate(2026, 1, 1), QTime(0, 10), Qt::UTC));
    SolvePuzzle(game);

    EXPECT_THAT(SavedDays(2025, 12), ElementsAre(31));
    // Joining the played month with the year of the finish would have saved under December 2026, a
    // month still to come.
    EXPECT_FALSE(Saves::KeyExists(DataSoFileName, CompletedDaysKey(2026, 12)));
    game.CollectWinCoins();
    game.Tap("homeButton");
    game.Tap("dailyTile");
    EXPECT_EQ(DrawnDays(12).last(1), "x");

    game.Restart();
    game.Tap("dailyTile");
    EXPECT_EQ(game.TextOf("monthTitle"), "January 2026");
    ShowDailyMonth(game, 12);
    // After the restart the calendar shows 2026, where December is wholly ahead. The day solved in
    // December 2025 must not appear in it.
    EXPECT_EQ(DrawnDays(12), QString(31, '-'));
}

TEST_F(Daily, TodayIsTheDayOfThePhonesTimeZone) {
    // Noon in UTC on the fifth of March is already the sixth at UTC+14, and still the fifth at UTC-11.
    for (const auto& [offset, today] : {std::pair(14, 6), std::pair(-11, 5)}) {
        // The zone is built from seconds east of UTC. Noon plus 14 hours is 02:00 on the sixth,
        // and noon minus 11 hours is 01:00 on the fifth.
        game.clock.SetTimeZone(QTimeZone(offset * 3600));
        game.clock.SetDate(QDateTime(QDate(2025, 3, 5), QTime(12, 0), Qt::UTC));
        game.Restart();
        game.Tap("dailyTile");
        EXPECT_EQ(Page().Day(), today) << offset;
        // Cuts out today and the day after. For the sixth, that is two characters from index 5,
        // which must be one open and one closed day.
        EXPECT_EQ(DrawnDays(3).sliced(today - 1, 2), "o-") << offset;
        game.Tap("backArrow");
    }
}

TEST_F(Daily, ATrophyShinesOnceEveryDayOfItsMonthIsSolvedAndLeapFebruaryHasTwentyNine) {
    SaveCompletedDays(2024, 1, DaysUpTo(31));
    // 28 days would fill February in a common year, but 2024 is a leap year, so the month is one
    // day short and its trophy must not shine yet.
    SaveCompletedDays(2024, 2, DaysUpTo(28));
    SaveCompletedDays(2024, 3, DaysUpTo(10));
    RestartOn(QDate(2024, 3, 10));
    const auto progress = [this] {
        QStringList texts;
        for (QQuickItem* text : game.FindAll("trophyProgress")) texts.append(game.TextOf(text));
        // Only January to April are compared, which covers a full month, one nearly full, one
        // under way and one not begun.
        return texts.first(4).join(' ');
    };

    game.Tap("dailyTile");
    // Today, March 10, is already solved, so the page opens on the one open day that is left, in
    // the month before.
    EXPECT_TRUE(Cell(2, 29).IsSelected());
    game.Tap("awardsButton");
    EXPECT_EQ(game.FindAll("trophy").size(), 12);
    EXPECT_EQ(progress(), "31/31 28/29 10/31 0/30");
    EXPECT_EQ(game.FindAll("sparkle").size(), 1);

    game.Tap("backArrow");
    PlaySelectedDay();
    game.CollectWinCoins();
    game.Tap("homeButton");
    EXPECT_EQ(DailyBadge(), "");
    game.Tap("dailyTile");
    game.Tap("awardsButton");
    EXPECT_EQ(progress(), "31/31 29/29 10/31 0/30");
    // Solving February 29 completes the second month, so a second trophy shines beside January's.
    EXPECT_EQ(game.FindAll("sparkle").size(), 2);
}

TEST_F(Daily, AMonthWhoseSavedDaysAreDamagedStartsAgain) {
    // This is 28 copies of day 1. The length matches February 2025, so a check that only counted
    // entries would take the month for complete.
    SaveCompletedDays(2025, 2, QList<int>(28, 1));
    // Day 40 does not exist, and it spoils the whole list: day 1 is drawn as open again below.
    SaveCompletedDays(2025, 3, {1, 40});
    game.Restart();
    // One message for each of the two damaged months.
    EXPECT_EQ(game.log.Take("Fail to load!"), 2);

    game.Tap("dailyTile");
    EXPECT_EQ(DrawnDays(3).first(2), "oo");
    game.Tap("awardsButton");
    EXPECT_EQ(game.FindAll("sparkle").size(), 0);
}

TEST(Awards, TheTrophiesKeepToThePagesColumnOnEveryScreen) {
    for (const QSize screen : {QSize(1440, 3040), QSize(1080, 1920), QSize(1678, 2238)}) {
        // Each screen size gets a game of its own, built here instead of by a fixture.
        TestGame game(screen);
        game.Launch();
        game.Tap("dailyTile");
        game.Tap("awardsButton");
        QMap<double, int> perRow;
        // Trophies with the same top edge share a row, so the map counts the trophies in each row.
        for (const QQuickItem* trophy : game.FindAll("trophy")) ++perRow[Scene::WorldRect(trophy).top()];
        // The expected list is four entries of 3, that is, twelve trophies in four rows of three
        // at each width.
        EXPECT_EQ(perRow.values(), QList<int>(4, 3)) << screen.width();
        EXPECT_THAT(game.log.Problems(), IsEmpty());
    }
}

} // namespace
