import Pelloquin.Shell
import Pelloquin.Pages

FeedbackContactPopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "mail_outline"; title: qsTrId("feedback.title"); text: qsTrId("feedback.text"); action: qsTrId("feedback.action") }
    PopupClose {}
}
