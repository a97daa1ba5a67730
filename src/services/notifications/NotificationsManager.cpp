/*
 * Decides when reminders may be placed and lays out the whole set anew each round. Initialize
 * starts the first round, an answered permission request starts another, and pausing or quitting
 * can start one too. No round runs before Initialize, without the phone's permission, or while the
 * game's own request is still open. A round takes fire times from ReminderSchedule, joins them
 * with texts from NotificationsDataSo, and passes the models through Place to NotificationsEngine.
 */
#include "services/notifications/NotificationsManager.h"

#include "economy/MonetizationManager.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/PreferencesExtensions.h"
#include "framework/utility/TimeUtility.h"
#include "services/notifications/NotificationsEngine.h"

namespace {

/// In local time; none when the reward was never claimed.
std::optional<QDateTime> DailyRewardClaimedDate() {
    const QDateTime claimed = MonetizationManager::Instance().DailyRewardClaimedDate();
    // The marker becomes an empty optional before the conversion, so the schedule cannot take it
    // for a real claim date.
    if (claimed == MonetizationManager::NeverClaimed) return std::nullopt;
    return claimed.toTimeZone(Clock::Current().TimeZone());
}

} // namespace

void NotificationsManager::OnCreated() {
    Singleton::OnCreated();
    // Leaving places everything immediately, since delayed actions cannot be relied on once the
    // app is paused or closed.
    Stage::OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        if (isPaused) ScheduleNotifications(true);
    });
    Stage::OnApplicationQuit.Subscribe(this, [this] { ScheduleNotifications(true); });
}

void NotificationsManager::Initialize() {
    // The exchange sets the flag and returns its old value, so a repeated call stops here, while
    // the first call already has the flag that ScheduleNotifications tests.
    if (std::exchange(isInitialised, true)) return;

    // With nothing stored the request counts as open, so a new player gets no reminders until it
    // is answered.
    canShowNotificationsRequest = PreferencesExtensions::GetBool(NotificationsRequestKey, true);
    // A phone that settled the permission itself, in its settings or by its own rules, cannot be asked
    // again: waiting for that answer would keep every reminder back for good.
    if (canShowNotificationsRequest && NotificationsEngine::IsPermissionAnswered()) {
        canShowNotificationsRequest = false;
        PreferencesExtensions::SetBool(NotificationsRequestKey, false);
    }
    emit NotificationsRequestChanged();
    // Read before the next two calls, because both return early without it.
    canScheduleNotifications = NotificationsEngine::CanScheduleNotifications();
    // This may cancel every notification, so it comes before the new round, whose reminders it
    // would otherwise take away.
    SendNotificationAnalytics();
    ScheduleNotifications(false);
    ServicesEvents::ServiceInitialized(ServiceType::Notifications);
}

void NotificationsManager::ShowNotificationRequest(Action then) {
    const auto answered = [this, then = std::move(then)] {
        OnPermissionRequested();
        if (then) then();
    };
    if (NotificationsEngine::IsPermissionAnswered()) {
        // The phone has its answer already, so the request counts as made.
        answered();
    } else {
        NotificationsEngine::RequestPermission(this, answered);
    }
}

void NotificationsManager::OnPermissionRequested() {
    Log::Info("Permission Requested for notifications");
    // Cleared after a refusal too: this flag says that the request was made, and
    // canScheduleNotifications holds the answer. Both must be up to date before
    // ScheduleNotifications tests them.
    canShowNotificationsRequest = false;
    PreferencesExtensions::SetBool(NotificationsRequestKey, false);
    emit NotificationsRequestChanged();
    canScheduleNotifications = NotificationsEngine::CanScheduleNotifications();
    AnalyticsServices::SendEvent("NotificationPermission",
                                 {{"CanScheduleNotifications", canScheduleNotifications}});
    ScheduleNotifications(false);
}

void NotificationsManager::SendNotificationAnalytics() {
    if (!canScheduleNotifications || canShowNotificationsRequest) return;
    const QString opening = NotificationsEngine::GetLastNotificationAnalyticsInfo();
    // An empty string means that no notification opened the app, so nothing is reported and those
    // already posted stay.
    if (opening.isEmpty()) return;
    AnalyticsServices::SendEvent("NotificationClicked", {{"AnalyticsInfo", opening}});
    NotificationsEngine::CancelAllNotifications();
}

void NotificationsManager::ScheduleNotifications(bool onLeaving) {
    if (!isInitialised || !canScheduleNotifications || canShowNotificationsRequest) return;
    const QDateTime now = TimeUtility::UtcNow();
    // Only leaving is limited, because pauses can follow one another quickly. If the minimum were
    // 5 minutes, a pause 3 minutes after the last round would change nothing. Before the first
    // round the stored time is invalid, and the limit does not apply.
    if (onLeaving && lastScheduledTime.isValid() &&
        TimeUtility::MinutesDifference(lastScheduledTime, now) < minRescheduleMinutes)
        return;
    lastScheduledTime = now;
    // Raised before anything is placed, so that delayed actions of an earlier round find another
    // number and do nothing.
    ++scheduleRound;

    const NotificationsDataSo data = NotificationsDataSo::Release();
    const QList<NotificationModel> retention = RetentionSchedule(data);
    // The daily ones follow the retention ones, as they would have after their waits.
    const Seconds dailyStart = notificationsScheduleDelay * retentionDayIntervals.size();
    // With four retention intervals these take steps 0 to 3, and the daily ones begin at step 4.
    // When leaving, the start is ignored and all go out at once.
    Place(retention, data.config, 0, onLeaving);
    Place(DailySchedule(data), data.config, dailyStart, onLeaving);
}

QList<NotificationModel> NotificationsManager::RetentionSchedule(const NotificationsDataSo& data) const {
    QList<NotificationModel> models;
    const QList<QDateTime> times = ReminderSchedule::RetentionTimes(TimeUtility::LocalNow(), Hours());
    for (int i = 0; i < times.size(); ++i) {
        // Time and text share the index. A missing text skips its time without shifting the
        // others.
        const NotificationModel* model = data.RetentionNotificationByIndex(i);
        if (!model) {
            Log::Error(QString("Retention notification is null! Index: %1").arg(i));
            continue;
        }
        // The copy is needed because the fire time belongs to this round, while the catalogue is
        // const.
        models.append(*model);
        models.last().LocalFireTime = times[i];
    }
    return models;
}

QList<NotificationModel> NotificationsManager::DailySchedule(const NotificationsDataSo& data) {
    using ReminderSchedule::Slot;
    using Kind = ReminderSchedule::Reminder::Kind;
    // Reset each round, so it tells only whether the latest round holds a daily-reward reminder.
    dailyRewardNotificationScheduled = false;

    QList<NotificationModel> models;
    const auto plainOf = [&](const ReminderSchedule::Reminder& reminder) -> const NotificationModel* {
        // Today has a list of its own, whatever the slot, and is not counted in the lists below.
        if (reminder.dayOffset == 0) return data.EveningTodayNotification();
        // Tomorrow is offset 1 but entry 0: a morning reminder with offset 3 reads entry 2, which
        // has the id 203.
        const int index = reminder.dayOffset - 1;
        switch (reminder.slot) {
            case Slot::Morning: return data.MorningNotification(index);
            case Slot::Midday: return data.LaunchNotification(index);
            case Slot::Evening: return data.EveningNotification(index);
        }
        return nullptr;
    };
    const auto rewardOf = [&](Slot slot) {
        switch (slot) {
            case Slot::Morning: return data.MorningDailyRewardNotification();
            case Slot::Midday: return data.LaunchDailyRewardNotification();
            case Slot::Evening: return data.EveningDailyRewardNotification();
        }
        // The cast gives this return the same type as the cases above, as the lambda's deduced
        // return type requires.
        return static_cast<const NotificationModel*>(nullptr);
    };
    const auto missing = [](const ReminderSchedule::Reminder& reminder, bool isReward) {
        if (reminder.dayOffset > 0) return QString::number(static_cast<int>(reminder.slot));
        return QString(isReward ? "EveningDailyRewardNotification" : "EveningTodayNotification");
    };

    for (const ReminderSchedule::Reminder& reminder :
         ReminderSchedule::DailyReminders(TimeUtility::LocalNow(), DailyRewardClaimedDate(), Hours())) {
        // Looked up for a reward as well, because the reward takes over its id. A morning reward
        // at offset 2 is a copy of model 301 that goes out as 202; with no plain model it keeps
        // 301.
        const NotificationModel* plain = plainOf(reminder);
        const bool isReward = reminder.kind == Kind::DailyReward;
        const NotificationModel* chosen = isReward ? rewardOf(reminder.slot) : plain;
        if (!chosen) {
            Log::Error("Notification is null: " + missing(reminder, isReward));
            continue;
        }
        models.append(*chosen);
        models.last().LocalFireTime = reminder.fireTime;
        if (!isReward) continue;
        // In the place of the slot's own reminder, so that it replaces that one.
        if (plain) models.last().notificationId = plain->notificationId;
        dailyRewardNotificationScheduled = true;
        Log::Info(QString("Daily reward notification scheduled! %1").arg(models.last().notificationId));
    }
    return models;
}

void NotificationsManager::Place(QList<NotificationModel> models, const NotificationConfig& config,
                                 Seconds start, bool atOnce) {
    if (atOnce) {
        for (const NotificationModel& model : models)
            NotificationsEngine::ScheduleNotification(&model, config);
        return;
    }
    for (qsizetype i = 0; i < models.size(); ++i) {
        // Model and config are captured by value, since the lists are gone when the action runs.
        // With a start of 8 seconds and a step of 2, the third model follows at 8 + 2 * 2 = 12
        // seconds.
        DelayedActions::DelayRealtimeAction(
            [this, round = scheduleRound, model = models[i], config] {
                if (round == scheduleRound) NotificationsEngine::ScheduleNotification(&model, config);
            },
            start + notificationsScheduleDelay * i, this);
    }
}

ReminderSchedule::Hours NotificationsManager::Hours() const {
    // The values are matched by position, so their order must follow that of
    // ReminderSchedule::Hours.
    return {retentionDayIntervals, workingDaysNotificationHours, weekendNotificationHours,
            debugNotifications};
}
