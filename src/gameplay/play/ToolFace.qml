import QtQuick
import Pelloquin.Shell

// The look of a button in a `ToolRow`. It shows a price once its `priceLabel` is given a text.
Item {
    property alias icon: icon.name
    property alias text: label.text
    readonly property alias priceLabel: price

    anchors.fill: parent
    implicitWidth: 270
    implicitHeight: 320

    Surface {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 192
        height: width
        radius: width / 2

        Icon { id: icon; anchors.centerIn: parent }
    }
    Label {
        id: label
        anchors { top: disc.bottom; topMargin: 24 }
        width: parent.width
        size: 44
        weight: Font.Medium
        color: Style.mutedText
    }
    Surface {
        anchors.right: parent.right
        width: price.width + 32
        height: 72
        color: Style.raised
        visible: price.text !== ""

        CoinAmount { id: price; anchors.centerIn: parent; size: 40 }
    }
}
