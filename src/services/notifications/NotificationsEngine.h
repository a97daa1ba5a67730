#pragma once

#include "engine/Basics.h"
#include "services/notifications/NotificationsDataSo.h"

class QObject;

/// The thin layer over the phone's local notifications: what the reminders need of it, in their own terms.
namespace NotificationsEngine {

/// The player has allowed the app to post notifications.
bool CanScheduleNotifications();
/// Whether the phone has its answer, given by the player or by its own rules.
bool IsPermissionAnswered();
/// Asks the player, only while the phone has never asked; `callback` runs once the answer is in, unless
/// `owner` has gone by then.
void RequestPermission(QObject* owner, Action callback);
/// Under the model's id, on its channel, which is registered first when the phone lacks it.
void ScheduleNotification(const NotificationModel* model, const NotificationConfig& config);
/// Scheduled and shown alike.
void CancelAllNotifications();
/// The analytics data of the notification that opened the app, or nothing.
QString GetLastNotificationAnalyticsInfo();

} // namespace NotificationsEngine
