import QtQuick
import Pelloquin.Shell

// The look of a wide button that plays an ad, with what the ad is worth at its right. Beside a plain claim it
// is only outlined, so that taking the coins stays the obvious choice.
Item {
    id: face

    property alias text: label.text
    property alias filled: plate.filled
    readonly property alias rewardLabel: reward
    readonly property color ink: filled ? Style.textOnTheme : Style.text

    anchors.fill: parent
    implicitWidth: Style.contentWidth
    implicitHeight: Style.buttonHeight

    ButtonFace { id: plate }
    Icon { x: 60; anchors.verticalCenter: parent.verticalCenter; name: "play_circle"; color: face.ink }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 170; rightMargin: 250 }
        size: Style.headingSize
        weight: Font.Bold
        color: face.ink
    }
    Surface {
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        width: 190
        height: 120
        radius: height / 2
        color: face.filled ? Style.ground : Style.raised

        Label { id: reward; anchors.fill: parent; weight: Font.ExtraBold; color: Style.coin }
    }
}
