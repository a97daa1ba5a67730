import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// One month's trophy on the awards page: in its colours and sparkling once won, a grey shape until then.
TrophyData {
    id: trophy

    objectName: "trophy"
    height: 560

    Item {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: width

        Rectangle {
            objectName: "sparkle"
            anchors.centerIn: parent
            width: parent.width
            height: width
            radius: width / 2
            readonly property string tag: Theme.tag
            color: Qt.alpha(Theme.mainColor, 0.18)
            visible: trophy.won

            Icon { x: parent.width * 0.08; y: parent.height * 0.06; name: "auto_awesome"; size: 64; color: Style.coin }
            Icon { x: parent.width * 0.78; y: parent.height * 0.66; name: "auto_awesome"; size: 48; color: Style.text }
        }
        Picture { anchors.fill: parent; anchors.margins: 36; art: trophy.trophy; visible: trophy.won }
        Picture { anchors.fill: parent; anchors.margins: 36; art: trophy.trophy; color: Style.greyedOut; visible: !trophy.won }
    }
    Label {
        id: name
        anchors { top: art.bottom; topMargin: 16 }
        width: parent.width
        text: trophy.monthName
        size: Style.captionSize + 4
        weight: Font.Bold
        color: trophy.won ? Style.text : Style.mutedText
    }
    ProgressBar {
        anchors { top: name.bottom; topMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: parent.width * 0.7
        fill: trophy.progressValue
    }
    Label {
        objectName: "trophyProgress"
        anchors { top: name.bottom; topMargin: 56 }
        width: parent.width
        text: trophy.progress
        size: Style.captionSize - 4
        color: Style.mutedText
    }
}
