import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// Lines of text, one slot each.
Column {
    id: column

    property alias rows: lines.model
    property int slotWidth: Style.boardWidth

    anchors.centerIn: parent
    spacing: 28

    Repeater {
        id: lines

        EntrySlot { width: column.slotWidth; height: 250; radius: Style.tileRadius; padding: Style.gap; size: 112 }
    }
}
