import QtQuick
import Pelloquin.Shell

// Text with the game's markup in it. Only for the game's own strings, never for a player's.
Item {
    id: root

    property string text
    property alias color: label.color
    property alias size: label.size
    property alias weight: label.weight

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label
        anchors.fill: parent
        textFormat: Markup.NeedsRichText(root.text) ? Text.RichText : Text.StyledText
        text: Markup.ToHtml(root.text, font)
    }
}
