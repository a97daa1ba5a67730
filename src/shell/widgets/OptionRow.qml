import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// A row that switches one option. The whole row takes the tap.
CustomToggle {
    property alias icon: face.icon
    property alias text: face.text

    width: parent.width
    height: face.implicitHeight
    exteriorCircleRect: knob
    isOnCircle: on
    isOffCircle: off

    RowFace { id: face; trailingSpace: 260 }
    Item {
        anchors { right: parent.right; rightMargin: Style.gap + 8; verticalCenter: parent.verticalCenter }
        width: 170
        height: 96

        Surface { id: off; anchors.fill: parent; color: Style.line }
        Surface { id: on; anchors.fill: parent; themed: true }
        Node {
            id: knob
            width: 76
            height: 76

            Surface { anchors.fill: parent; color: Style.text }
        }
    }
}
