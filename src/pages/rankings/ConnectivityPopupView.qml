import Pelloquin.Shell
import Pelloquin.Pages

ConnectivityPopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "cloud_off"; title: qsTrId("connectivity.title"); text: qsTrId("connectivity.text"); action: qsTrId("connectivity.action") }
    PopupClose {}
}
