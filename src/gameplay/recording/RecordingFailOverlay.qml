import QtQuick
import Pelloquin.Shell

// Shown for a moment when the matches spell nothing.
Item {
    objectName: "failOverlay"
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Style.ground; opacity: 0.7 }
    Surface {
        anchors.centerIn: parent
        width: 1100
        height: 620
        radius: Style.cardRadius

        Column {
            anchors.centerIn: parent
            spacing: Style.gap

            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: width
                radius: width / 2
                color: Style.alarm

                Icon { anchors.centerIn: parent; name: "close"; size: 150; color: Style.text }
            }
            Label { text: qsTrId("recording.failed"); size: Style.titleSize; weight: Font.ExtraBold }
        }
    }
}
