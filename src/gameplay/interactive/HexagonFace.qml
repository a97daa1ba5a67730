import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a number tile, at any width. A long number shrinks until it fits.
Item {
    id: face

    property alias text: number.text
    property bool lit: false

    width: 330
    height: rim.height

    HexagonShape { id: rim; width: face.width; color: Style.greyedOut; visible: !face.lit }
    HexagonShape { width: face.width; scale: 0.945; visible: !face.lit }
    HexagonShape { width: face.width; scale: 1.12; opacity: 0.2; themed: true; visible: face.lit }
    HexagonShape { width: face.width; themed: true; visible: face.lit }
    Label {
        id: number
        objectName: "tileNumber"
        anchors { fill: parent; margins: face.width * 0.09 }
        size: face.width * 0.35
        minimumPixelSize: size / 6
        weight: Font.Bold
        color: face.lit ? Style.textOnTheme : Style.text
    }
}
