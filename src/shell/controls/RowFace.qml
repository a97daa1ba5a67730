import QtQuick
import Pelloquin.Shell

// The look of a row in a card or a menu: an icon, a text, and room at the right for what the row holds.
Item {
    property alias icon: icon.name
    property alias text: label.text
    property real trailingSpace: 220

    anchors.fill: parent
    implicitWidth: Style.contentWidth
    implicitHeight: 176

    Icon {
        id: icon
        x: Style.gap + 8
        anchors.verticalCenter: parent.verticalCenter
        size: 80
        themed: true
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 184; rightMargin: parent.trailingSpace }
        horizontalAlignment: Text.AlignLeft
    }
}
