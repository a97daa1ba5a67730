import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// A table of slots, in reading order.
Grid {
    id: grid

    property int slotWidth: 300
    property int slotHeight: slotWidth

    anchors.centerIn: parent
    spacing: 20

    Repeater {
        model: grid.rows * grid.columns

        EntrySlot { width: grid.slotWidth; height: grid.slotHeight; radius: Style.tileRadius; size: 104 }
    }
}
