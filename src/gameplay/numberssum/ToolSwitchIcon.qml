import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// A white tool with a tip in the theme colour. Both turn black as `blackness` goes from 0 to 1.
Node {
    id: icon

    required property string tool
    property real blackness: 0
    property color color: Theme.mainColor
    readonly property string tag: Theme.tag
    readonly property color shade: Qt.alpha(Style.textOnTheme, blackness)

    width: 100
    height: 100

    Picture { anchors.fill: parent; art: `numberssum/${icon.tool}-body`; color: Qt.tint(Style.text, icon.shade) }
    Picture { anchors.fill: parent; art: `numberssum/${icon.tool}-tip`; color: Qt.tint(icon.color, icon.shade) }
}
