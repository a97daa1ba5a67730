/*
 * Merges a NotificationModel with the config's defaults into a LocalNotification and hands it to
 * the phone. Nothing is remembered here: permission, channels and scheduled ids are asked of the
 * phone each time. Scheduling does not look at the permission, so the caller has to check
 * CanScheduleNotifications first.
 */
#include "services/notifications/NotificationsEngine.h"

#include "engine/Log.h"
#include "framework/utility/TimeUtility.h"
#include "platform/PlatformServices.h"

namespace {

INotifications& Phone() { return *PlatformServices::Current().notifications; }

} // namespace

namespace NotificationsEngine {

bool CanScheduleNotifications() { return Phone().Permission() == NotificationPermission::Allowed; }

bool IsPermissionAnswered() {
    const NotificationPermission permission = Phone().Permission();
    // Naming both answers means that a state other than these two counts as unanswered.
    return permission == NotificationPermission::Allowed || permission == NotificationPermission::Denied;
}

void RequestPermission(QObject* owner, Action callback) {
    // In any other state the callback is dropped without being run, so a caller that depends on it
    // must test IsPermissionAnswered beforehand.
    if (Phone().Permission() == NotificationPermission::NotRequested)
        Phone().RequestPermission(owner, std::move(callback));
}

void ScheduleNotification(const NotificationModel* model, const NotificationConfig& config) {
    if (!model) return Log::Error("Schedule failed. Cannot send null notification.");

    const AndroidNotificationConfig& defaults = config.androidConfig;
    const QString channelId =
        model->ChannelSpecificId.isEmpty() ? defaults.DefaultChannelId : model->ChannelSpecificId;
    // A channel the phone already has is left alone, so a changed name, description or importance
    // does not reach it from here.
    if (!Phone().HasChannel(channelId)) {
        const auto orDefault = [](const QString& own, const QString& fallback) {
            return own.isEmpty() ? fallback : own;
        };
        Phone().RegisterChannel(
            {channelId, orDefault(model->ChannelSpecificName, defaults.DefaultChannelName),
             orDefault(model->ChannelSpecificDescription, defaults.DefaultChannelDescription),
             model->ChannelSpecificImportance.value_or(defaults.DefaultChannelImportance)});
    }
    // The model's own icon name counts only when its flag is set to true. With the flag unset, an
    // own name is ignored and the default decides; with the flag false, the result is an empty
    // name.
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
    // An interval of 0 stands for no repetition, so the field is then left unset.
    if (model->RepeatingInterval() > 0) notification.repeatInterval = model->RepeatingInterval();

    const int id = model->notificationId;
    // An id that is still waiting is updated in place. Otherwise it is cancelled before the new
    // one is sent, so that nothing older remains under it.
    if (Phone().IsScheduled(id)) {
        Phone().Update(id, notification);
    } else {
        Phone().Cancel(id);
        Phone().Send(id, notification);
    }
    // Uses the texts of the built notification, because asking the model again could draw
    // different ones.
    Log::Info(QString("Notification scheduled!\nTitle: %1\nDescription: %2\nId: %3\n"
                      "FireTime: %4")
                  .arg(notification.title, notification.text, QString::number(id),
                       TimeUtility::ToSaveText(notification.fireTime)));
}

void CancelAllNotifications() { Phone().CancelAll(); }

QString GetLastNotificationAnalyticsInfo() { return Phone().OpeningIntentData(); }

} // namespace NotificationsEngine
