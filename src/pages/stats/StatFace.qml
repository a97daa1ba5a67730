import QtQuick
import Pelloquin.Shell

// The look of one figure. It stands inside the display whose `text` it shows.
Surface {
    property alias icon: icon.name
    property alias caption: caption.text

    width: (Style.contentWidth - 32) / 2
    height: 380

    MarkupLabel { x: Style.gap; y: 56; text: parent.parent.text; size: 112; weight: Font.ExtraBold }
    Icon { id: icon; anchors { top: parent.top; right: parent.right; margins: 36 } size: 64; themed: true }
    Label {
        id: caption
        anchors { left: parent.left; right: parent.right; margins: Style.gap }
        y: 216
        size: Style.captionSize
        weight: Font.Medium
        color: Style.mutedText
        horizontalAlignment: Text.AlignLeft
    }
}
