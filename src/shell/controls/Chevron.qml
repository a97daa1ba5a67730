import QtQuick
import Pelloquin.Shell

// Marks a row that leads somewhere.
Icon {
    anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
    name: "chevron_right"
    color: Style.mutedText
}
