import QtQuick
import Pelloquin.App

LiveFps {
    id: readOut

    // Made before it is put in front of the scenes.
    width: parent ? parent.width : 0
    height: lineHeight
    z: 1000

    Text {
        anchors.fill: parent
        text: readOut.text
        color: "red"
        font.pixelSize: readOut.fontSize
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }
}
