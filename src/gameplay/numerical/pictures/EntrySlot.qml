import QtQuick
import Pelloquin.Shell

// One slot of a picture. The slot that asks is framed in the theme colour.
Surface {
    id: slot

    readonly property bool asks: entry.text.includes("?")
    property alias size: entry.size
    property int padding: 14

    height: width
    radius: width / 2

    Outline { radius: slot.radius; themed: true; visible: slot.asks }
    MarkupLabel {
        id: entry

        readonly property string tag: "Entry"

        objectName: "entry"
        anchors { fill: parent; leftMargin: slot.padding; rightMargin: slot.padding }
        size: 96
        weight: Font.Bold
    }
}
