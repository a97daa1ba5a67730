import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a tutorial hexagon, as its first child: the play page's tile, whose face the step recolours.
Node {
    property alias text: number.text
    readonly property alias face: face
    readonly property alias glow: glow
    readonly property alias number: number

    anchors.fill: parent

    HexagonShape { id: glow; anchors.centerIn: parent; scale: 1.12; opacity: 0.2; themed: true; visible: false }
    HexagonShape { anchors.centerIn: parent; scale: 0.945 }
    HexagonShape { id: face; anchors.centerIn: parent }
    Label {
        id: number
        anchors { fill: parent; margins: face.width * 0.09 }
        size: face.width * 0.35
        weight: Font.Bold
    }
}
