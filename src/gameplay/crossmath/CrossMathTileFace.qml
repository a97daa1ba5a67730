import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a number or a sign, with a tint and a frame that are hidden at first.
CrossMathSquare {
    id: face

    property alias text: label.text
    readonly property alias label: label
    readonly property alias tint: tint
    readonly property alias frame: frame

    Surface { id: tint; anchors.fill: parent; radius: face.radius; strength: 0.25; visible: false }
    Outline { id: frame; radius: face.radius; visible: false }
    Label {
        id: label

        readonly property bool isSign: isNaN(text)

        anchors { fill: parent; margins: 16 }
        size: isSign ? 116 : 96
        weight: isSign ? Font.DemiBold : Font.Bold
        color: isSign && !tint.visible ? Style.mutedText : Style.text
    }
}
