import QtQuick
import Pelloquin.Shell

// Running text across the width of its parent.
Label {
    width: parent.width
    color: Style.mutedText
    weight: Font.Medium
    wrapMode: Text.Wrap
    lineHeight: 1.08
}
