import QtQuick
import Pelloquin.Gameplay

// Opens the help popup, for a mode whose help is explained in words.
HintButton {
    objectName: "helpButton"

    ToolFace { icon: "lightbulb"; text: qsTrId("tool.help") }
}
