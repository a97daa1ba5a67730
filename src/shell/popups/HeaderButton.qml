import QtQuick
import Pelloquin.Shell

// An icon at the right of a page's header that opens a popup.
PopupButton {
    property alias icon: face.name

    anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }

    IconFace { id: face; color: Style.mutedText }
}
