import QtQuick
import Pelloquin.Shell

// The look of a button that is only an icon, on a disc if it is `plated`.
Item {
    property alias name: icon.name
    property alias color: icon.color
    property alias size: icon.size
    property alias plated: plate.visible

    anchors.fill: parent
    implicitWidth: Style.touchSize
    implicitHeight: Style.touchSize

    Surface { id: plate; anchors.fill: parent; radius: height / 2; visible: false }
    Icon { id: icon; anchors.centerIn: parent }
}
