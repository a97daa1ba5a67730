import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

ModeCard {
    gamePlayType: GamePlayType.Level
    description: progress

    Row {
        anchors.centerIn: parent
        spacing: 24

        Label { text: qsTrId("home.solved"); color: Style.mutedText }
        Label { id: progress; objectName: "levelProgress"; themed: true }
    }
}
