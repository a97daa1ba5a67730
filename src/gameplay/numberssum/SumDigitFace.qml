import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a digit: ringed as far as it is `kept`, and greyed as far as it is `erased`, each from 0 to 1.
Item {
    id: face

    property alias text: textValue.text
    property real kept: 0
    property real erased: 0
    property alias locked: lockedImage.visible
    readonly property color activeColor: Style.text
    readonly property color erasedColor: Style.greyedOut

    SweptRing {
        id: circle
        // A clear band of the cell around the ring, so that on the tight cells of a large board it never
        // meets the lines between the cells.
        anchors { fill: parent; margins: face.width * 0.13 }
        visible: fillAmount > 0
        fillAmount: face.kept
        thickness: Style.stroke
        color: Theme.mainColor
        tag: Theme.tag
    }
    Label {
        id: textValue
        anchors.centerIn: parent
        size: 28 + face.width * 0.29
        weight: Font.Bold
        // One digit always fits, and testing whether it does lays it out again whenever the board is built.
        fontSizeMode: Text.FixedSize
        color: Qt.tint(face.activeColor, Qt.alpha(face.erasedColor, face.erased))
    }
    Icon {
        id: lockedImage
        objectName: "lockMark"
        anchors { top: parent.top; right: parent.right; margins: face.width * 0.035 }
        visible: false
        // A hidden mark needs no glyph, and laying one out for every digit slows the building of a board.
        name: visible ? "lock" : ""
        size: 8 + face.width * 0.14
        themed: true
    }
}
