#pragma once

#include "framework/Singleton.h"
#include "framework/services/ServicesInitializer.h"
#include "services/notifications/NotificationsDataSo.h"
#include "services/notifications/ReminderSchedule.h"

/// Schedules the reminders on the phone: a few to bring the player back after days away, and the day's
/// reminders for this evening and the next three days, one of which says when the daily reward is ready
/// again. Nothing is scheduled before the player has been asked, once, for permission.
class NotificationsManager : public Singleton<NotificationsManager>, public IServiceManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool debugNotifications MEMBER debugNotifications)
    Q_PROPERTY(int minRescheduleMinutes MEMBER minRescheduleMinutes)
    Q_PROPERTY(double notificationsScheduleDelay MEMBER notificationsScheduleDelay)
    Q_PROPERTY(
        bool canShowNotificationsRequest READ CanShowNotificationsRequest NOTIFY NotificationsRequestChanged)

public:
    /// 1 until the player has been asked for permission, then 0.
    static constexpr char NotificationsRequestKey[] = "NotificationsRequest";

    ServiceType Type() const override { return ServiceType::Notifications; }
    void Initialize() override;

    bool CanShowNotificationsRequest() const { return canShowNotificationsRequest; }
    /// Asks the phone for permission, and runs `then` once the request has been made.
    void ShowNotificationRequest(Action then = {});
    /// `onLeaving`: the app is paused or quits. Then it is done at most every `minRescheduleMinutes`, and
    /// at once, since the app may not run again for a while.
    void ScheduleNotifications(bool onLeaving);

    bool DailyRewardNotificationScheduled() const { return dailyRewardNotificationScheduled; }

signals:
    void NotificationsRequestChanged();

protected:
    void OnCreated() override;

private:
    void SendNotificationAnalytics();
    void OnPermissionRequested();
    QList<NotificationModel> RetentionSchedule(const NotificationsDataSo& data) const;
    QList<NotificationModel> DailySchedule(const NotificationsDataSo& data);
    /// One after the other, `notificationsScheduleDelay` apart, from `start` on; or all of them now.
    void Place(QList<NotificationModel> models, const NotificationConfig& config, Seconds start, bool atOnce);
    ReminderSchedule::Hours Hours() const;

    bool isInitialised = false;
    bool debugNotifications = false;
    bool dailyRewardNotificationScheduled = false;
    bool canShowNotificationsRequest = false;
    bool canScheduleNotifications = false;
    int minRescheduleMinutes = 10;
    Seconds notificationsScheduleDelay = 0.15;
    /// Kept as a moment, not as a local text, so that it compares with now in any time zone.
    QDateTime lastScheduledTime;
    /// Counts the schedules begun, so that the rest of an older one is dropped.
    int scheduleRound = 0;
    QList<int> retentionDayIntervals{4, 7, 14, 30};
    QList<int> workingDaysNotificationHours{9, 13, 20};
    QList<int> weekendNotificationHours{10, 13, 21};
};
