import QtQuick
import Pelloquin.Gameplay

// Sells a hint on the board. Its `clickEvent` is the mode's hint.
HintButton {
    objectName: "hintButton"
    priceText: face.priceLabel

    ToolFace { id: face; icon: "lightbulb"; text: qsTrId("tool.hint") }
}
