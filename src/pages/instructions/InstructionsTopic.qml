import QtQuick
import Pelloquin.Shell

// One thing that the instructions explain.
Item {
    property alias icon: heading.icon
    property alias title: heading.text
    property alias text: words.text

    width: parent.width
    height: words.y + words.height + 36

    Item {
        width: parent.width
        height: 150

        RowFace { id: heading; trailingSpace: Style.gap }
    }
    Paragraph { id: words; x: 184; y: 130; width: parent.width - x - Style.gap; size: Style.captionSize; horizontalAlignment: Text.AlignLeft }
}
