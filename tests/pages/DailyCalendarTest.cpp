#include "pages/awards/AwardsLayout.h"
#include "pages/daily/DailyCalendar.h"
#include "support/DailyPlayer.h"
#include "support/GameTest.h"

namespace {

using enum DayStatus;

/// The grid as text: "." for a blank cell, then per day "x" completed, "o" available, "-" future.
QString Drawn(const QList<DailyCalendar::DayCell>& cells) {
    QString drawn;
    for (const DailyCalendar::DayCell& cell : cells) {
        drawn += cell.status == Unavailable ? '.'
                 : cell.status == Completed ? 'x'
                 : cell.status == Available ? 'o'
                                            : '-';
    }
    return drawn;
}

TEST(DailyCalendar, WeeksBeginOnSundayAndSixOfThemHoldEveryMonth) {
    struct Case {
        int year, month, blanks, days;
    };
    // March 2025 begins on a Saturday and has 31 days: all six weeks are needed.
    for (const Case& month : {Case{2025, 3, 6, 31}, Case{2025, 6, 0, 30}, Case{2024, 2, 4, 29},
                              Case{2025, 2, 6, 28}, Case{2026, 2, 0, 28}}) {
        SCOPED_TRACE(QString("%1-%2").arg(month.year).arg(month.month).toStdString());
        const QList<DailyCalendar::DayCell> cells =
            DailyCalendar::Layout(month.month, QDate(month.year, 12, 31), {});
        ASSERT_EQ(cells.size(), DailyCalendar::MaxCells);
        EXPECT_EQ(Drawn(cells), QString(month.blanks, '.') + QString(month.days, 'o') +
                                    QString(DailyCalendar::MaxCells - month.blanks - month.days, '.'));
        EXPECT_EQ(cells[month.blanks].day, 1);
        EXPECT_EQ(cells[month.blanks + month.days - 1].day, month.days);
    }
}

TEST(DailyCalendar, DaysUpToTodayAreOpenOrDoneAndLaterOnesAreToCome) {
    const QDate today(2025, 3, 5);
    EXPECT_EQ(Drawn(DailyCalendar::Layout(3, today, {4, 1, 2})).sliced(6, 31), "xxoxo" + QString(26, '-'));
    EXPECT_EQ(Drawn(DailyCalendar::Layout(2, today, {28})).sliced(6, 28), QString(27, 'o') + "x");
    EXPECT_EQ(Drawn(DailyCalendar::Layout(4, today, {})).sliced(2, 30), QString(30, '-'));
}

TEST(DailyCalendar, AMonthIsWonWithEveryOneOfItsDaysAndLeapFebruaryHasTwentyNine) {
    const QDate spring(2024, 3, 10);
    EXPECT_FALSE(DailyCalendar::AllMonthlyDaysCompleted(2, spring, DaysUpTo(28)));
    EXPECT_TRUE(DailyCalendar::AllMonthlyDaysCompleted(2, spring, DaysUpTo(29)));
    EXPECT_TRUE(DailyCalendar::AllMonthlyDaysCompleted(2, QDate(2025, 3, 10), DaysUpTo(28)));
    // A day twice is not two days.
    EXPECT_FALSE(DailyCalendar::AllMonthlyDaysCompleted(2, spring, DaysUpTo(28) << 28));

    // The current month is not won before its end, but it is done up to today.
    EXPECT_FALSE(DailyCalendar::AllMonthlyDaysCompleted(3, spring, DaysUpTo(10)));
    EXPECT_TRUE(DailyCalendar::AllAvailableDaysCompleted(3, spring, DaysUpTo(10)));
    EXPECT_FALSE(DailyCalendar::AllAvailableDaysCompleted(3, spring, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_FALSE(DailyCalendar::AllAvailableDaysCompleted(2, spring, DaysUpTo(28)));
    // A month still to come is never done.
    EXPECT_FALSE(DailyCalendar::AllAvailableDaysCompleted(4, spring, DaysUpTo(30)));
}

TEST(AwardsLayout, AsManyTrophiesARowAsFitWithRoomBetweenThem) {
    struct Case {
        int width;
        double dataWidth;
        int perRow;
        double spacing;
    };
    // 1080 would take four of 300, but they would overlap: three stand 20 apart.
    for (const Case& screen : {Case{1080, 300, 3, 20}, Case{1440, 300, 3, 200}, Case{1440, 360, 3, 110},
                               Case{1790, 300, 4, 150}, Case{500, 300, 2, -240}}) {
        const AwardsLayout::Rows rows = AwardsLayout{.dataWidth = screen.dataWidth}.For(screen.width);
        EXPECT_EQ(rows.elementsPerRow, screen.perRow) << screen.width;
        EXPECT_DOUBLE_EQ(rows.spacing, screen.spacing) << screen.width;
    }
    // Fewer than two a row would divide the spacing by zero.
    EXPECT_EQ(AwardsLayout{.minElementsPerRow = 1}.For(400).elementsPerRow, 2);
}

} // namespace
