import QtQuick
import Pelloquin.Shell

// The look of a wide button that plays an ad, with what the ad is worth at its right.
Item {
    property alias text: label.text
    readonly property alias rewardLabel: reward

    anchors.fill: parent
    implicitWidth: Style.contentWidth
    implicitHeight: Style.buttonHeight

    Surface { anchors.fill: parent; radius: height / 2; themed: true }
    Icon { x: 60; anchors.verticalCenter: parent.verticalCenter; name: "play_circle"; color: Style.textOnTheme }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 170; rightMargin: 250 }
        size: Style.headingSize
        weight: Font.Bold
        color: Style.textOnTheme
    }
    Surface {
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        width: 190
        height: 120
        radius: height / 2
        color: Style.ground

        Label { id: reward; anchors.fill: parent; weight: Font.ExtraBold; color: Style.coin }
    }
}
