import QtQuick
import Pelloquin.Shell

// The last seconds of a clip: the game's mark and name, and a call to play it.
Rectangle {
    objectName: "endCard"
    anchors.fill: parent
    color: Style.ground
    visible: false

    Column {
        anchors.centerIn: parent
        spacing: 150

        Logo { anchors.horizontalCenter: parent.horizontalCenter; scale: 1.4 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("recording.callToPlay"); size: Style.titleSize; weight: Font.Bold }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            height: Style.buttonHeight

            ButtonFace { text: qsTrId("recording.play") }
        }
    }
}
