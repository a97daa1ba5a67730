import Pelloquin.Shell
import Pelloquin.Services

ReportBugPopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "flag"; title: qsTrId("report.title"); text: qsTrId("report.text"); action: qsTrId("report.action") }
    PopupClose {}
}
