import QtQuick
import Pelloquin.Shell

// Says plainly that a screen only shows what is to come, and what it does not do yet.
Surface {
    property alias text: line.text

    width: Style.contentWidth
    height: Math.max(line.height, pill.height) + 2 * Style.gap
    radius: Style.cardRadius * 0.75

    PreviewPill { id: pill; x: Style.gap; anchors.verticalCenter: parent.verticalCenter }
    Paragraph {
        id: line
        objectName: "previewText"
        anchors { left: pill.right; right: parent.right; leftMargin: Style.gap; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        size: Style.captionSize
        color: Style.text
        horizontalAlignment: Text.AlignLeft
    }
}
