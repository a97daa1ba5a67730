import QtQuick
import Pelloquin.Shell

// One line of the win page's summary: what it is at the left, its value at the right.
Item {
    property alias caption: caption.text
    property alias value: value
    default property alias trailing: trailing.data

    width: parent.width
    height: 168

    Label {
        id: caption
        anchors { left: parent.left; leftMargin: Style.padding; verticalCenter: parent.verticalCenter }
        color: Style.mutedText
        weight: Font.Medium
    }
    Row {
        id: trailing
        anchors { right: parent.right; rightMargin: Style.padding; verticalCenter: parent.verticalCenter }
        layoutDirection: Qt.RightToLeft
        spacing: 28

        Label { id: value; objectName: parent.parent.objectName + "Value"; weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
    }
}
