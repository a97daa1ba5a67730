import QtQuick
import Pelloquin.Shell

// The look of a wide button: filled with the theme colour, or only outlined.
Item {
    id: face

    property alias text: label.text
    property bool filled: true
    // Half the height, or less than a pixel short of it on a small screen, leaves a hairline seam across
    // both rounded ends once drawn.
    readonly property real endRadius: height / 2 - 4

    anchors.fill: parent
    implicitWidth: Style.contentWidth
    implicitHeight: Style.buttonHeight

    Surface { anchors.fill: parent; radius: face.endRadius; themed: true; visible: face.filled }
    Outline { radius: face.endRadius; color: Style.greyedOut; thickness: 6; visible: !face.filled }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap }
        size: Style.headingSize
        weight: Font.Bold
        color: face.filled ? Style.textOnTheme : Style.text
    }
}
