import QtQuick
import Pelloquin.Shell

// One part of a reward in a small card: a picture, the amount under it and what it is.
Surface {
    property alias amount: amount
    property alias caption: caption.text
    default property alias picture: picture.data

    width: 520
    height: 420
    color: Style.raised
    radius: Style.cardRadius / 2

    Item { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 120; height: 120 }
    Label { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 200; size: Style.titleSize; weight: Font.ExtraBold }
    Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 330; width: parent.width - 40; size: Style.captionSize; color: Style.mutedText }
}
