#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

/// Whether the phone lets the app post notifications.
enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

enum class NotificationImportance { Low, Default, High };

/// A group of notifications that the player can silence in the phone's settings.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    NotificationImportance importance = NotificationImportance::High;
};

/// A reminder that the phone posts by itself at its time, whether the game runs or not.
struct LocalNotification {
    QString channelId;
    QString title;
    QString text;
    /// In the phone's own time zone.
    QDateTime fireTime;
    bool autoCancel = false;
    /// Handed back when the notification opens the app.
    QString intentData;
    QString smallIcon;
    QString largeIcon;
    /// Posted again after each interval, in seconds.
    std::optional<qint64> repeatInterval;
};

/// The phone's local notifications, by id: a notification sent under an id replaces the one before.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual NotificationPermission Permission() const = 0;
    /// Asks the player, only while the permission is not requested. `onAnswered` runs once the answer is in,
    /// unless `owner` is gone by then.
    virtual void RequestPermission(QObject* owner, std::function<void()> onAnswered) = 0;

    virtual bool HasChannel(const QString& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual bool IsScheduled(int id) const = 0;
    virtual void Send(int id, const LocalNotification& notification) = 0;
    virtual void Update(int id, const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Scheduled and shown alike.
    virtual void CancelAll() = 0;

    /// The intent data of the notification that opened the app, if one did.
    virtual QString OpeningIntentData() const = 0;
};
