import QtQuick
import Pelloquin.Gameplay

// Round slots about its parent's centre, clockwise from the one that is `turn` degrees past the top.
Item {
    id: ring

    property int count
    property real radius
    property real turn: 0
    property int slotWidth: 220
    property int size: 96
    property color color: "transparent"

    anchors.centerIn: parent

    Repeater {
        model: ring.count

        EntrySlot {
            required property int index
            readonly property real angle: (ring.turn + 360 * index / ring.count) * Math.PI / 180

            x: ring.radius * Math.sin(angle) - width / 2
            y: -ring.radius * Math.cos(angle) - height / 2
            width: ring.slotWidth
            size: ring.size
            color: ring.color
        }
    }
}
