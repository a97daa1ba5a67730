import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

AlertsManager {
    anchors.fill: parent

    alertTitleGroups: ({
        NoInternetConnection: qsTrId("alert.noInternetConnection"),
        AdsAreLoading: qsTrId("alert.adsAreLoading"),
        ThankYou: qsTrId("alert.thankYou"),
        HintLocked: qsTrId("alert.hintLocked"),
        NoSpinsAvailable: qsTrId("alert.noSpinsAvailable"),
        IssueReported: qsTrId("alert.issueReported"),
        UsernameMissing: qsTrId("alert.usernameMissing"),
        UsernameTooShort: qsTrId("alert.usernameTooShort"),
        ProfileUpdated: qsTrId("alert.profileUpdated"),
        RewardGranted: qsTrId("alert.rewardGranted"),
        ProfileNotSaved: qsTrId("alert.profileNotSaved"),
        LinkNotOpened: qsTrId("alert.linkNotOpened")
    })
    alertDescriptionGroups: ({
        PleaseTryAgain: qsTrId("alert.pleaseTryAgain"),
        ComeBackInFewHours: qsTrId("alert.comeBackInFewHours"),
        MinimumThreeCharacters: qsTrId("alert.minimumThreeCharacters")
    })

    SafeArea {
        // Below the header, so that a reward does not hide the coins it adds to: a toast leaves under the
        // header's edge.
        Item {
            anchors { fill: parent; topMargin: Style.headerHeight - 40 }
            clip: true

            Toast { alertType: AlertType.Success; icon: "check_circle" }
            Toast { alertType: AlertType.Warning; icon: "warning" }
            Toast { alertType: AlertType.Information; icon: "info" }
        }
    }
}
