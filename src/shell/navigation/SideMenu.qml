import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The side menu with its shade and its two drag strips. Its children are the menu's entries.
Item {
    default property alias entries: column.data
    property alias footer: footer.data
    readonly property alias navigation: menu

    anchors.fill: parent

    DimmPanel {
        id: shade
        objectName: "menuShade"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Style.ground }
    }
    SideNavigation {
        id: menu
        objectName: "sideMenu"
        anchorPreset: AnchorPresets.VertStretchLeft
        pivot: Qt.point(1, 0.5)
        width: 1280
        dimmPanel: shade
        openSideNav: edgeStrip
        closeSideNav: closeStrip

        PointerBlocker {
            anchors { fill: parent; rightMargin: menu.defaultOxPosition }
            visible: closeStrip.visible

            Rectangle { anchors.fill: parent; color: Style.card }
            Rectangle { x: parent.width - width; width: Style.hairline; height: parent.height; color: Style.raised }
            SafeArea {
                conformX: false

                Column { id: column; y: 140; width: parent.width }
                // The footer keeps the margin of the page at both sides.
                Column { id: footer; anchors { bottom: parent.bottom; bottomMargin: Style.gap } x: Style.padding; width: parent.width - 2 * x; spacing: Style.gap / 2 }
            }
        }
        OpenSideNav {
            id: edgeStrip
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
            width: menu.defaultOxPosition
            visible: false
        }
        CloseSideNav { id: closeStrip; anchors.fill: parent; visible: false }
    }
}
