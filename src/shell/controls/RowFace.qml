import QtQuick
import Pelloquin.Shell

// The look of a row in a card or a menu: an icon, a text, and room at the right for what the row holds. A text
// too long for one line takes two.
Item {
    property alias icon: icon.name
    property alias text: label.text
    property real trailingSpace: 220
    // Off where the text must keep to one line.
    property alias wraps: label.wrapsToFit
    // How far the icon stands in from the left edge.
    property alias inset: icon.x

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
        anchors { fill: parent; leftMargin: icon.x + icon.size + Style.gap; rightMargin: parent.trailingSpace }
        horizontalAlignment: Text.AlignLeft
        wrapsToFit: true
    }
}
