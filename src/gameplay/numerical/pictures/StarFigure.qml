import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// Four lines with a slot at each end, and a last slot where they cross.
Item {
    anchors.centerIn: parent

    Repeater {
        model: 4

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: 12
            height: 2 * ends.radius
            rotation: 45 * index
            color: Style.line
            antialiasing: true
        }
    }
    SlotRing { id: ends; count: 8; radius: 460; slotWidth: 240; color: Style.surface }
    EntrySlot { anchors.centerIn: parent; width: 280; color: Style.raised }
}
