#include "services/notifications/NotificationsManager.h"

#include "economy/MonetizationManager.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/PreferencesExtensions.h"
#include "framework/utility/TimeUtility.h"

namespace {

INotifications& Phone() { return *PlatformServices::Current().notifications; }

bool IsAnswered(NotificationPermission permission) {
    return permission == NotificationPermission::Allowed || permission == NotificationPermission::Denied;
}

/// In local time; none when the reward was never claimed.
std::optional<QDateTime> DailyRewardClaimedDate() {
    const QDateTime claimed = MonetizationManager::Instance().DailyRewardClaimedDate();
    if (claimed == MonetizationManager::NeverClaimed) return std::nullopt;
    return claimed.toTimeZone(Clock::Current().TimeZone());
}

void ScheduleNotification(const NotificationModel* model, const NotificationConfig& config) {
    if (!model) return Log::Error("Schedule failed. Cannot send null notification.");

    const AndroidNotificationConfig& defaults = config.androidConfig;
    const QString channelId =
        model->ChannelSpecificId.isEmpty() ? defaults.DefaultChannelId : model->ChannelSpecificId;
    if (!Phone().HasChannel(channelId)) {
        const auto orDefault = [](const QString& own, const QString& fallback) {
            return own.isEmpty() ? fallback : own;
        };
        Phone().RegisterChannel(
            {channelId, orDefault(model->ChannelSpecificName, defaults.DefaultChannelName),
             orDefault(model->ChannelSpecificDescription, defaults.DefaultChannelDescription),
             model->ChannelSpecificImportance.value_or(defaults.DefaultChannelImportance)});
    }
    const auto icon = [](const std::optional<bool>& shown, const QString& own, bool shownByDefault,
                         const QString& defaultName) {
        if (shown) return *shown ? (own.isEmpty() ? defaultName : own) : QString();
        return shownByDefault ? defaultName : QString();
    };
    LocalNotification notification{
        .channelId = channelId,
        .title = model->Title(),
        .text = model->Description(),
        .fireTime = model->LocalFireTime,
        .autoCancel = model->ShouldAutoCancel.value_or(defaults.DefaultShouldAutoCancel),
        .intentData = model->analyticsData,
        .smallIcon = icon(model->ShowSmallIcon, model->SmallIcon, defaults.DefaultShowSmallIcon,
                          defaults.DefaultSmallIconName),
        .largeIcon = icon(model->ShowLargeIcon, model->LargeIcon, defaults.DefaultShowLargeIcon,
                          defaults.DefaultLargeIconName)};
    if (model->RepeatingInterval() > 0) notification.repeatInterval = model->RepeatingInterval();

    const int id = model->notificationId;
    if (Phone().IsScheduled(id)) {
        Phone().Update(id, notification);
    } else {
        Phone().Cancel(id);
        Phone().Send(id, notification);
    }
    Log::Info(QString("Notification scheduled!\nTitle: %1\nDescription: %2\nId: %3\n"
                      "FireTime: %4")
                  .arg(notification.title, notification.text)
                  .arg(id)
                  .arg(TimeUtility::ToSaveText(notification.fireTime)));
}

} // namespace

void NotificationsManager::OnCreated() {
    Singleton::OnCreated();
    Stage::OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        if (isPaused) ScheduleNotifications(true);
    });
    Stage::OnApplicationQuit.Subscribe(this, [this] { ScheduleNotifications(true); });
}

void NotificationsManager::Initialize() {
    if (std::exchange(isInitialised, true)) return;

    canShowNotificationsRequest = PreferencesExtensions::GetBool(NotificationsRequestKey, true);
    // A phone that settled the permission itself, in its settings or by its own rules, cannot be asked
    // again: waiting for that answer would keep every reminder back for good.
    if (canShowNotificationsRequest && IsAnswered(Phone().Permission())) {
        canShowNotificationsRequest = false;
        PreferencesExtensions::SetBool(NotificationsRequestKey, false);
    }
    emit NotificationsRequestChanged();
    canScheduleNotifications = Phone().Permission() == NotificationPermission::Allowed;
    SendNotificationAnalytics();
    ScheduleNotifications(false);
    ServicesEvents::ServiceInitialized(ServiceType::Notifications);
}

void NotificationsManager::ShowNotificationRequest(Action then) {
    const auto answered = [this, then = std::move(then)] {
        OnPermissionRequested();
        if (then) then();
    };
    if (Phone().Permission() == NotificationPermission::NotRequested) {
        Phone().RequestPermission(this, answered);
    } else if (IsAnswered(Phone().Permission())) {
        // The phone has its answer already, so the request counts as made.
        answered();
    }
}

void NotificationsManager::OnPermissionRequested() {
    Log::Info("Permission Requested for notifications");
    canShowNotificationsRequest = false;
    PreferencesExtensions::SetBool(NotificationsRequestKey, false);
    emit NotificationsRequestChanged();
    canScheduleNotifications = Phone().Permission() == NotificationPermission::Allowed;
    AnalyticsServices::SendEvent("NotificationPermission",
                                 {{"CanScheduleNotifications", canScheduleNotifications}});
    ScheduleNotifications(false);
}

void NotificationsManager::SendNotificationAnalytics() {
    if (!canScheduleNotifications || canShowNotificationsRequest) return;
    const QString opening = Phone().OpeningIntentData();
    if (opening.isEmpty()) return;
    AnalyticsServices::SendEvent("NotificationClicked", {{"AnalyticsInfo", opening}});
    Phone().CancelAll();
}

void NotificationsManager::ScheduleNotifications(bool onLeaving) {
    if (!isInitialised || !canScheduleNotifications || canShowNotificationsRequest) return;
    const QDateTime now = TimeUtility::UtcNow();
    if (onLeaving && lastScheduledTime.isValid() &&
        TimeUtility::MinutesDifference(lastScheduledTime, now) < minRescheduleMinutes)
        return;
    lastScheduledTime = now;
    ++scheduleRound;

    const NotificationsDataSo data = NotificationsDataSo::Release();
    const QList<NotificationModel> retention = RetentionSchedule(data);
    // The daily ones follow the retention ones, as they would have after their waits.
    const Seconds dailyStart = notificationsScheduleDelay * retentionDayIntervals.size();
    Place(retention, data.config, 0, onLeaving);
    Place(DailySchedule(data), data.config, dailyStart, onLeaving);
}

QList<NotificationModel> NotificationsManager::RetentionSchedule(const NotificationsDataSo& data) const {
    QList<NotificationModel> models;
    const QList<QDateTime> times = ReminderSchedule::RetentionTimes(TimeUtility::LocalNow(), Hours());
    for (int i = 0; i < times.size(); ++i) {
        const NotificationModel* model = data.RetentionNotificationByIndex(i);
        if (!model) {
            Log::Error(QString("Retention notification is null! Index: %1").arg(i));
            continue;
        }
        models.append(*model);
        models.last().LocalFireTime = times[i];
    }
    return models;
}

QList<NotificationModel> NotificationsManager::DailySchedule(const NotificationsDataSo& data) {
    using ReminderSchedule::Slot;
    using Kind = ReminderSchedule::Reminder::Kind;
    dailyRewardNotificationScheduled = false;

    QList<NotificationModel> models;
    const auto plainOf = [&](const ReminderSchedule::Reminder& reminder) -> const NotificationModel* {
        if (reminder.dayOffset == 0) return data.EveningTodayNotification();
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
        return static_cast<const NotificationModel*>(nullptr);
    };
    const auto missing = [](const ReminderSchedule::Reminder& reminder, bool isReward) {
        if (reminder.dayOffset > 0) return QString::number(static_cast<int>(reminder.slot));
        return QString(isReward ? "EveningDailyRewardNotification" : "EveningTodayNotification");
    };

    for (const ReminderSchedule::Reminder& reminder :
         ReminderSchedule::DailyReminders(TimeUtility::LocalNow(), DailyRewardClaimedDate(), Hours())) {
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
        for (const NotificationModel& model : models) ScheduleNotification(&model, config);
        return;
    }
    for (qsizetype i = 0; i < models.size(); ++i) {
        DelayedActions::DelayRealtimeAction(
            [this, round = scheduleRound, model = models[i], config] {
                if (round == scheduleRound) ScheduleNotification(&model, config);
            },
            start + notificationsScheduleDelay * i, this);
    }
}

ReminderSchedule::Hours NotificationsManager::Hours() const {
    return {retentionDayIntervals, workingDaysNotificationHours, weekendNotificationHours,
            debugNotifications};
}
