import QtQuick
import Pelloquin.Gameplay

SkipButton {
    objectName: "skipButton"
    priceText: face.priceLabel

    ToolFace { id: face; icon: "skip_next"; text: qsTrId("tool.skip") }
}
