/*
 * Holds the permission, the channels and the schedule as three parts of one JSON object in memory.
 * The constructor loads it, queries read it without touching the disk, and each change rewrites
 * the whole file. A failed write is only logged, and the state in memory stays ahead of the file
 * until a later write succeeds.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <QJsonDocument>
#include <QSaveFile>

#include "engine/Log.h"

namespace {

constexpr char PermissionKey[] = "permission";
constexpr char ChannelsKey[] = "channels";
constexpr char ScheduledKey[] = "scheduled";

QJsonObject Describe(const LocalNotification& notification) {
    QJsonObject values{{"channel", notification.channelId},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", notification.fireTime.toString(Qt::ISODate)},
                       {"autoCancel", notification.autoCancel},
                       {"smallIcon", notification.smallIcon},
                       {"largeIcon", notification.largeIcon}};
    // The optional values are left out when unset, so a missing "repeatSeconds" means a single
    // notification.
    if (!notification.intentData.isEmpty()) values.insert("intentData", notification.intentData);
    if (notification.repeatInterval) values.insert("repeatSeconds", *notification.repeatInterval);
    return values;
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDir& folder) : path(folder.filePath("notifications.json")) {
    QFile file(path);
    // A missing file, or one that holds no JSON object, leaves the state empty: no permission
    // asked, no channels, nothing scheduled.
    if (file.open(QIODevice::ReadOnly)) state = QJsonDocument::fromJson(file.readAll()).object();
}

NotificationPermission DesktopNotifications::Permission() const {
    return state.value(PermissionKey).toBool() ? NotificationPermission::Allowed
                                               : NotificationPermission::NotRequested;
}

void DesktopNotifications::RequestPermission(QObject* owner, std::function<void()> onAnswered) {
    Log::Info("A desktop cannot post notifications: the reminders are kept in " + path + " instead.");
    state.insert(PermissionKey, true);
    Store();
    // Queued, so the answer comes from the event loop after this call has returned, and not at all
    // if the owner is destroyed first.
    QMetaObject::invokeMethod(owner, std::move(onAnswered), Qt::QueuedConnection);
}

bool DesktopNotifications::HasChannel(const QString& id) const { return Section(ChannelsKey).contains(id); }

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    QJsonObject channels = Section(ChannelsKey);
    channels.insert(channel.id, QJsonObject{{"name", channel.name},
                                            {"description", channel.description},
                                            {"importance", static_cast<int>(channel.importance)}});
    SetSection(ChannelsKey, channels);
}

bool DesktopNotifications::IsScheduled(int id) const {
    // JSON keys are texts, so the number 7 is looked up as "7"; Send and Cancel must convert it
    // the same way.
    return Section(ScheduledKey).contains(QString::number(id));
}

void DesktopNotifications::Send(int id, const LocalNotification& notification) {
    QJsonObject scheduled = Section(ScheduledKey);
    // An entry with the same id is replaced, which is what lets Update simply call Send.
    scheduled.insert(QString::number(id), Describe(notification));
    SetSection(ScheduledKey, scheduled);
}

void DesktopNotifications::Cancel(int id) {
    QJsonObject scheduled = Section(ScheduledKey);
    scheduled.remove(QString::number(id));
    SetSection(ScheduledKey, scheduled);
}

void DesktopNotifications::CancelAll() { SetSection(ScheduledKey, {}); }

void DesktopNotifications::SetSection(const char* name, const QJsonObject& section) {
    // Section() hands out a copy, so a changed section has no effect until it is put back here.
    state.insert(name, section);
    Store();
}

void DesktopNotifications::Store() const {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(state).toJson());
        // The old file is replaced only by a successful commit, which also fails if the write
        // before it did.
        if (file.commit()) return;
    }
    Log::Warning("The reminders could not be kept in " + path + ": " + file.errorString());
}
