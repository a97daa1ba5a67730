import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// A groove for a match. It lies so many sides of a square to the right of, and below, its entry's centre.
StickSlot {
    id: slot

    property real across: 0
    property real down: 0

    x: (parent.width - width) / 2 + across * MatchStyle.pitch
    y: (parent.height - height) / 2 + down * MatchStyle.pitch
    width: slotHorizontal ? MatchStyle.length : Style.touchSize
    height: slotHorizontal ? Style.touchSize : MatchStyle.length
    slotImage: groove
    unselectedColor: Style.raised

    Rectangle {
        id: groove
        anchors.centerIn: parent
        width: MatchStyle.thickness - 8
        height: MatchStyle.length - 8
        radius: width / 2
        rotation: slot.slotHorizontal ? 90 : 0
    }
}
