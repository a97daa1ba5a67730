import QtQuick
import Pelloquin.Shell

// The small heading above a card.
Label {
    width: parent.width
    leftPadding: Style.gap
    topPadding: Style.gap
    size: Style.captionSize
    color: Style.mutedText
    horizontalAlignment: Text.AlignLeft
}
