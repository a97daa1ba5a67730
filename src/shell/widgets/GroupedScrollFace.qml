import QtQuick
import Pelloquin.Shell

// The card of a `GroupedScroll`, three columns wide. Its entries are 218 units square.
Surface {
    width: Style.contentWidth
    height: list.height + Style.gap
    radius: Style.cardRadius * 0.75

    CustomClickAnimation { objectName: "leftArrow"; anchors { right: list.left; verticalCenter: list.verticalCenter } IconFace { name: "chevron_left" } }
    VirtualList {
        id: list
        anchors.centerIn: parent
        width: 3 * cellSize + 2 * spacing
        height: 3 * cellSize
        horizontal: true
        cellSize: 218
        spacing: 90
        cellTemplate: Column {}
    }
    CustomClickAnimation { objectName: "rightArrow"; anchors { left: list.right; verticalCenter: list.verticalCenter } IconFace { name: "chevron_right" } }
}
