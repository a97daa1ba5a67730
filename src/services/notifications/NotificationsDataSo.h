#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "platform/Notifications.h"

/// One reminder as the designers wrote it. Each showing picks one of its titles and one of its descriptions.
struct NotificationModel {
    QStringList titles;
    QStringList descriptions;
    /// The phone's id: a later notification under the same id replaces this one.
    int notificationId = 0;
    bool isRepeating = false;
    int repeatingDaysInterval = 0;
    int repeatingHoursInterval = 0;
    /// Handed back, and reported, when the notification opens the app.
    QString analyticsData;
    /// Set by the schedules before each use.
    QDateTime LocalFireTime;

    std::optional<bool> ShowSmallIcon;
    QString SmallIcon;
    std::optional<bool> ShowLargeIcon;
    QString LargeIcon;
    QString ChannelSpecificId;
    QString ChannelSpecificName;
    QString ChannelSpecificDescription;
    std::optional<NotificationImportance> ChannelSpecificImportance;
    std::optional<bool> ShouldAutoCancel;

    QString Title() const;
    QString Description() const;
    /// In seconds; 0 unless it repeats.
    qint64 RepeatingInterval() const;
};

/// What a notification takes when its model says nothing.
struct AndroidNotificationConfig {
    QString DefaultChannelId = "pelloquin_reminders";
    QString DefaultChannelName;
    QString DefaultChannelDescription;
    bool DefaultShouldAutoCancel = false;
    bool DefaultShowSmallIcon = true;
    QString DefaultSmallIconName = "icon_0";
    bool DefaultShowLargeIcon = true;
    QString DefaultLargeIconName = "icon_1";
    NotificationImportance DefaultChannelImportance = NotificationImportance::High;
};

struct NotificationConfig {
    AndroidNotificationConfig androidConfig;
};

/// Every reminder of the game, in the player's language of the moment.
struct NotificationsDataSo {
    /// The game's own reminders.
    static NotificationsDataSo Release();

    const NotificationModel* MorningNotification(int index) const { return At(morningNotifications, index); }
    const NotificationModel* LaunchNotification(int index) const { return At(launchNotifications, index); }
    const NotificationModel* EveningNotification(int index) const { return At(eveningNotifications, index); }
    const NotificationModel* RetentionNotificationByIndex(int index) const {
        return At(retentionNotifications, index);
    }
    /// These four pick one of their list at random.
    const NotificationModel* MorningDailyRewardNotification() const {
        return Random(morningDailyRewardNotifications);
    }
    const NotificationModel* LaunchDailyRewardNotification() const {
        return Random(launchDailyRewardNotifications);
    }
    const NotificationModel* EveningDailyRewardNotification() const {
        return Random(eveningDailyRewardNotifications);
    }
    const NotificationModel* EveningTodayNotification() const { return Random(eveningTodayNotification); }

    NotificationConfig config;
    QList<NotificationModel> morningNotifications;
    QList<NotificationModel> morningDailyRewardNotifications;
    /// The midday slot.
    QList<NotificationModel> launchNotifications;
    QList<NotificationModel> launchDailyRewardNotifications;
    QList<NotificationModel> eveningNotifications;
    QList<NotificationModel> eveningDailyRewardNotifications;
    QList<NotificationModel> eveningTodayNotification;
    QList<NotificationModel> retentionNotifications;

private:
    static const NotificationModel* At(const QList<NotificationModel>& models, int index);
    static const NotificationModel* Random(const QList<NotificationModel>& models);
};
