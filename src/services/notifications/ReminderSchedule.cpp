/*
 * Turns a given now, the last claim and the configured hours into fire times, keeping nothing
 * between calls. Days and hours are taken in now's own time zone. The retention list is a plain
 * offset per interval, while the daily list goes through its slots in order and carries one flag
 * along, so that at most one reminder announces the reward.
 */
#include "services/notifications/ReminderSchedule.h"

#include "framework/utility/TimeUtility.h"

namespace ReminderSchedule {

namespace {

constexpr int HoursUntilDailyReward = 24;

int HourOf(const QDate& day, Slot slot, const Hours& hours) {
    const bool isWeekend = day.dayOfWeek() >= Qt::Saturday;
    const QList<int>& ofDay = isWeekend ? hours.weekendNotificationHours : hours.workingDaysNotificationHours;
    // A slot past the end of the list takes its last hour: with {9, 13} the evening falls at
    // 13:00. An empty list gives midnight.
    return ofDay.value(static_cast<int>(slot), ofDay.isEmpty() ? 0 : ofDay.last());
}

QDateTime At(const QDateTime& now, int dayOffset, Slot slot, const Hours& hours) {
    const QDate day = now.date().addDays(dayOffset);
    return QDateTime(day, QTime(HourOf(day, slot, hours), 0), now.timeZone());
}

bool IsDailyRewardReady(const std::optional<QDateTime>& lastClaim, const QDateTime& at) {
    // Without a known claim no reminder announces the reward.
    return lastClaim && TimeUtility::HoursDifference(*lastClaim, at) >= HoursUntilDailyReward;
}

} // namespace

QList<QDateTime> RetentionTimes(const QDateTime& now, const Hours& hours) {
    QList<QDateTime> times;
    for (int interval : hours.retentionDayIntervals) {
        times.append(hours.debugNotifications ? now.addSecs(interval * 60) : now.addDays(interval));
    }
    return times;
}

QList<Reminder> DailyReminders(const QDateTime& now, const std::optional<QDateTime>& lastClaim,
                               const Hours& hours) {
    using enum Reminder::Kind;
    QList<Reminder> reminders;
    bool isDailyRewardPlaced = false;

    const QDateTime evening = At(now, 0, Slot::Evening, hours);
    if (TimeUtility::HoursDifference(now, evening) >= 1) {
        isDailyRewardPlaced = IsDailyRewardReady(lastClaim, evening);
        reminders.append({isDailyRewardPlaced ? DailyReward : EveningToday, Slot::Evening, 0,
                          hours.debugNotifications ? now.addSecs(4 * 60) : evening});
    }
    const int slotCount = static_cast<int>(hours.workingDaysNotificationHours.size());
    for (int day = 1; day <= 3; ++day) {
        for (int j = 0; j < slotCount; ++j) {
            const auto slot = static_cast<Slot>(j);
            const QDateTime at =
                hours.debugNotifications ? now.addSecs((day * j + 2) * 60) : At(now, day, slot, hours);
            // With a claim today at 10:00 and working days ahead, 20:00 tonight is 10 hours after
            // it and tomorrow's 9:00 is 23, so tomorrow's 13:00, at 27, carries the reward.
            const bool carriesReward = !isDailyRewardPlaced && IsDailyRewardReady(lastClaim, at);
            isDailyRewardPlaced |= carriesReward;
            reminders.append({carriesReward ? DailyReward : Plain, slot, day, at});
        }
    }
    return reminders;
}

} // namespace ReminderSchedule
