import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

Alert {
    id: toast

    property alias icon: icon.name
    property int spaceWithReward: 255
    property int spaceWithoutReward: 74

    fadeGroup: content
    anchorPreset: AnchorPresets.TopCenter
    pivot: Qt.point(0.5, 1)
    width: Style.contentWidth
    height: Math.max(Style.buttonHeight, texts.height + 88)
    visible: false

    // The face stays opaque while the words fade, so that nothing under the toast shows through them; it has
    // gone under the header's edge before the words have faded by half.
    Surface { objectName: "toastFace"; anchors.fill: parent; color: Style.raised }
    Outline { thickness: Style.hairline }
    Item {
        id: content
        anchors.fill: parent

        Icon {
            id: icon
            x: Style.gap
            anchors.verticalCenter: parent.verticalCenter
            themed: toast.alertType !== AlertType.Warning
            color: themed ? Theme.mainColor : Style.coin
        }
        Column {
            id: texts
            anchors {
                verticalCenter: parent.verticalCenter
                left: parent.left; leftMargin: 180
                right: parent.right; rightMargin: reward.visible ? toast.spaceWithReward : toast.spaceWithoutReward
            }

            Paragraph { objectName: "toastTitle"; text: toast.title; color: Style.text; weight: Font.Bold; horizontalAlignment: Text.AlignLeft }
            Paragraph { objectName: "toastDescription"; text: toast.description; visible: text !== ""; size: Style.captionSize; horizontalAlignment: Text.AlignLeft }
        }
        CoinAmount {
            id: reward
            objectName: "toastCoins"
            anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
            visible: toast.coinsReward > 0
            text: toast.coinsReward
            size: 52
        }
    }
}
