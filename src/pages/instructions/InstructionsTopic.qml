import QtQuick
import Pelloquin.Shell

// One thing that the instructions explain. The coins are shown as the coin that the game pays in.
Item {
    id: topic

    property alias icon: heading.icon
    property alias title: heading.text
    property alias text: words.text
    property bool coin: false

    width: parent.width
    height: words.y + words.height + 36

    Item {
        width: parent.width
        height: 150

        // On one line, since the words follow close under it.
        RowFace { id: heading; trailingSpace: Style.gap; wraps: false }
        Coin { x: Style.gap + 8; anchors.verticalCenter: parent.verticalCenter; width: 80; visible: topic.coin }
    }
    Paragraph { id: words; x: 184; y: 130; width: parent.width - x - Style.gap; size: Style.captionSize; horizontalAlignment: Text.AlignLeft }
}
