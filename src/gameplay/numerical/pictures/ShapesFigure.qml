import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// Three triangles or three squares, two above the third. Each has its corners' slots, clockwise from the top
// or the top left, and then the one inside.
Item {
    id: trio

    required property int corners
    property bool hasInside: false
    readonly property bool isSquare: corners === 4

    anchors.centerIn: parent

    Repeater {
        model: [Qt.point(-350, -310), Qt.point(350, -310), Qt.point(0, 310)]

        Picture {
            required property point modelData

            x: modelData.x - width / 2
            // A triangle's centre lies below the middle of its height.
            y: modelData.y - height / 2 + (trio.isSquare ? 0 : 60)
            width: 500
            height: width
            art: trio.isSquare ? "numerical/square" : "numerical/triangle"

            SlotRing {
                count: trio.corners
                radius: trio.isSquare ? 248 : 237
                turn: trio.isSquare ? -45 : 0
                slotWidth: 176
                size: 80
                color: Style.raised
            }
            SlotRing { count: trio.hasInside ? 1 : 0; slotWidth: 184; size: 84 }
        }
    }
}
