import Pelloquin.Shell
import Pelloquin.Services

RequestNotificationsPopup {
    actionButton: body.button

    QuestionBody {
        id: body
        objectName: "requestNotifications"
        icon: "notifications_active"
        title: qsTrId("reminders.requestTitle")
        text: qsTrId("reminders.requestText")
        action: qsTrId("reminders.requestAction")
    }
    PopupClose {}
}
