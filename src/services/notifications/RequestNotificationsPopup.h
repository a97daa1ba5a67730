#pragma once

#include "services/notifications/NotificationsManager.h"
#include "shell/popups/ActionPopup.h"

/// Offers the reminders, and asks the phone for permission to post them. It closes once the request is made.
class RequestNotificationsPopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

    void OnAction() override {
        NotificationsManager::Instance().ShowNotificationRequest([this] { Close(); });
    }
};
