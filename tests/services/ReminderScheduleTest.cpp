/*
 * Checks the times and kinds of reminders computed from a given moment and an optional time of the
 * last reward claim. The moment is passed in and built in UTC, so each expected time can be
 * written out as a fixed date.
 */
#include <gmock/gmock.h>

#include "services/notifications/ReminderSchedule.h"

namespace {

using namespace ReminderSchedule;
using Kind = Reminder::Kind;
using testing::ElementsAre;

/// In March 2025, the 4th is a Tuesday and the 8th a Saturday.
QDateTime March(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), QTimeZone::utc());
}

QList<QDateTime> TimesOf(const QList<Reminder>& reminders) {
    QList<QDateTime> times;
    for (const Reminder& reminder : reminders) times.append(reminder.fireTime);
    return times;
}

// The evening slot is at 20:00. From 18:40 it is 80 minutes away and counts, which gives 1 + 3 * 3
// = 10 reminders; from 19:10 only 50 minutes are left, so the 9 of the next three days remain.
TEST(ReminderSchedule, ThisEveningCountsOnlyWhileAWholeHourIsLeft) {
    const QList<Reminder> early = DailyReminders(March(4, 18, 40), std::nullopt, {});
    EXPECT_EQ(early.size(), 10);
    EXPECT_EQ(early.first().kind, Kind::EveningToday);
    EXPECT_EQ(early.first().fireTime, March(4, 20));

    const QList<Reminder> late = DailyReminders(March(4, 19, 10), std::nullopt, {});
    EXPECT_EQ(late.size(), 9);
    EXPECT_EQ(late.first().fireTime, March(5, 9));
}

// Friday 21:00 is past that day's last slot. Retention times keep the hour and minute of the given
// moment and lie 4, 7, 14 and 30 days ahead.
TEST(ReminderSchedule, WeekendsHaveTheirOwnHoursAndTheRetentionDaysCountFromNow) {
    EXPECT_THAT(TimesOf(DailyReminders(March(7, 21), std::nullopt, {})),
                ElementsAre(March(8, 10), March(8, 13), March(8, 21), March(9, 10), March(9, 13),
                            March(9, 21), March(10, 9), March(10, 13), March(10, 20)));
    EXPECT_THAT(RetentionTimes(March(7, 21, 5), {}),
                ElementsAre(March(11, 21, 5), March(14, 21, 5), March(21, 21, 5),
                            QDateTime(QDate(2025, 4, 6), QTime(21, 5), QTimeZone::utc())));
}

TEST(ReminderSchedule, TheFirstSlotADayAfterTheClaimSaysTheRewardIsReady) {
    const auto kinds = [](const std::optional<QDateTime>& claim) {
        QList<Kind> found;
        for (const Reminder& reminder : DailyReminders(March(4, 11), claim, {})) found.append(reminder.kind);
        return found;
    };
    using enum Kind;
    // This evening is 10 hours after the claim, Wednesday morning 23 and Wednesday midday 27.
    EXPECT_THAT(kinds(March(4, 10)), ElementsAre(EveningToday, Plain, DailyReward, Plain, Plain, Plain, Plain,
                                                 Plain, Plain, Plain));
    // A claim two days old is past its 24 hours this evening already, so the reward replaces the
    // evening kind.
    EXPECT_THAT(kinds(March(2, 10)),
                ElementsAre(DailyReward, Plain, Plain, Plain, Plain, Plain, Plain, Plain, Plain, Plain));
    EXPECT_THAT(kinds(std::nullopt), testing::Not(testing::Contains(DailyReward)));
}

} // namespace
