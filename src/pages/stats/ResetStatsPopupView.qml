import Pelloquin.Shell
import Pelloquin.Pages

ResetStatsPopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "restart_alt"; title: qsTrId("resetStats.title"); text: qsTrId("resetStats.text"); action: qsTrId("resetStats.action") }
    PopupClose {}
}
