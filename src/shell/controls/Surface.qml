import QtQuick
import Pelloquin.Shell

// A rounded area, grey unless it is `themed`. A themed one takes the theme colour at `strength`.
Rectangle {
    property bool themed: false
    property real strength: 1
    readonly property string tag: themed ? Theme.tag : ""

    color: themed ? Qt.alpha(Theme.mainColor, strength) : Style.surface
    radius: Style.tileRadius
}
