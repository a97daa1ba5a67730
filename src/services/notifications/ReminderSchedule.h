#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

/// When the reminders fall. Plain rules over local times, so that they can be tried at any hour.
namespace ReminderSchedule {

enum class Slot { Morning, Midday, Evening };

struct Hours {
    QList<int> retentionDayIntervals{4, 7, 14, 30};
    /// Monday to Friday, one a slot.
    QList<int> workingDaysNotificationHours{9, 13, 20};
    /// Saturday and Sunday.
    QList<int> weekendNotificationHours{10, 13, 21};
    /// Fire times a few minutes from now, to watch them arrive.
    bool debugNotifications = false;
};

struct Reminder {
    enum class Kind { EveningToday, Plain, DailyReward };

    Kind kind = Kind::Plain;
    Slot slot = Slot::Evening;
    /// 0 for this evening, then 1, 2 and 3 for the days after.
    int dayOffset = 0;
    QDateTime fireTime;
};

/// One a retention interval, in order.
QList<QDateTime> RetentionTimes(const QDateTime& now, const Hours& hours);

/// This evening's reminder while a whole hour is left before it, then every slot of the next three days. The
/// first of them that lies at least 24 hours after the last claim of the daily reward says it is ready again.
QList<Reminder> DailyReminders(const QDateTime& now, const std::optional<QDateTime>& lastClaim,
                               const Hours& hours);

} // namespace ReminderSchedule
