import QtQuick
import Pelloquin.Shell

// A rounded frame over its parent. Its `color` is that of the line, so it can be recoloured like any image.
Item {
    id: outline

    property bool themed: false
    readonly property string tag: themed ? Theme.tag : ""
    property color color: themed ? Theme.mainColor : Style.line
    property real radius: Style.tileRadius
    property real thickness: Style.stroke

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: outline.radius
        color: "transparent"
        border.color: outline.color
        border.width: outline.thickness
    }
}
