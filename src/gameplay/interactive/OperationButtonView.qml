import QtQuick
import Pelloquin.Engine
import Pelloquin.Gameplay

OperationButton {
    id: button

    width: face.width
    height: face.height
    imageRect: image
    pressedScale: 0.8

    Node {
        id: image
        anchors.fill: parent

        OperatorFace { id: face; operation: button.mathOperation; lit: button.isLit }
    }
}
