import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

WinPage {
    id: page

    pageName: PageName.Win
    canTrackBreadcrumbs: false
    canResetBreadcrumbs: true
    newGameButton: newGame

    PageBody {
        headerItems: CoinsPill {}

        Stars { anchors.centerIn: medal; width: Style.contentWidth; height: 900 }
        Surface {
            id: medal
            anchors { centerIn: parent; verticalCenterOffset: -560 }
            width: 470
            height: width
            radius: width / 2
            themed: true
            strength: 0.16

            Outline { radius: width / 2; themed: true }
            Icon { anchors.centerIn: parent; name: page.skipUsed ? "skip_next" : "check"; size: 280; themed: true }
        }
        Label {
            anchors { top: medal.bottom; topMargin: 260; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            text: page.skipUsed ? qsTrId("win.skipped") : qsTrId("win.solved")
            size: Style.heroSize
            weight: Font.ExtraBold
        }
        Column {
            anchors { bottom: parent.bottom; bottomMargin: 200; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            spacing: Style.gap

            PrimaryButton {
                id: newGame
                objectName: "newGameButton"
                text: qsTrId("win.newGame")
                clickEvent: Call { target: page; handler: "Button_NewGame" }
            }
            NavigationButton {
                objectName: "homeButton"
                targetPage: PageName.Home

                ButtonFace { text: qsTrId("win.home"); filled: !newGame.visible }
            }
        }
    }
}
