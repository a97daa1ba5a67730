import QtQuick
import Pelloquin.Shell

CustomClickAnimation {
    property alias text: label.text
    property alias alignment: label.horizontalAlignment

    width: parent.width / 2
    height: Style.touchSize

    Label { id: label; anchors { fill: parent; topMargin: 16; bottomMargin: 16; leftMargin: 12; rightMargin: 12 } size: 44; weight: Font.Medium; color: Style.mutedText; wrapsToFit: true }
}
