import Pelloquin.Shell
import Pelloquin.Services

UpdatePopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "system_update"; title: qsTrId("update.title"); text: qsTrId("update.text"); action: qsTrId("update.action") }
    PopupClose {}
}
