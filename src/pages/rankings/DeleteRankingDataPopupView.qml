import Pelloquin.Shell
import Pelloquin.Pages

DeleteRankingDataPopup {
    actionButton: body.button

    QuestionBody { id: body; icon: "person_remove"; title: qsTrId("deleteRanking.title"); text: qsTrId("deleteRanking.text"); action: qsTrId("deleteRanking.action") }
    PopupClose {}
}
