import QtQuick
import Pelloquin.Shell

CustomClickAnimation {
    property alias text: label.text

    width: parent.width / 2
    height: Style.touchSize

    Label { id: label; anchors { fill: parent; margins: 24 } size: 44; weight: Font.Medium; color: Style.mutedText }
}
