import QtQuick
import Pelloquin.Shell

// A row of the side menu that leads to a page.
NavigationButton {
    property alias icon: face.icon
    property alias text: face.text

    width: parent.width
    sideNavButton: true

    RowFace { id: face; inset: Style.padding }
}
