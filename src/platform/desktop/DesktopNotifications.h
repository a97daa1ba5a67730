#pragma once

#include <QDir>
#include <QJsonObject>

#include "platform/Notifications.h"

/// Keeps the schedule, by id, in notifications.json in the data folder. A desktop posts none of them itself,
/// and says so once; the file shows what a phone would post and when.
class DesktopNotifications : public INotifications {
public:
    explicit DesktopNotifications(const QDir& folder);

    NotificationPermission Permission() const override;
    void RequestPermission(QObject* owner, std::function<void()> onAnswered) override;

    bool HasChannel(const QString& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;

    bool IsScheduled(int id) const override;
    void Send(int id, const LocalNotification& notification) override;
    void Update(int id, const LocalNotification& notification) override { Send(id, notification); }
    void Cancel(int id) override;
    void CancelAll() override;

    QString OpeningIntentData() const override { return {}; }

private:
    QJsonObject Section(const char* name) const { return state.value(name).toObject(); }
    void SetSection(const char* name, const QJsonObject& section);
    void Store() const;

    QString path;
    QJsonObject state;
};
