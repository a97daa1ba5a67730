import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of the switch between the eraser and the pencil.
ToolSwitchLook {
    width: 396
    height: 216
    totalDuration: 0.24
    circleRect: circle
    eraserRect: eraser
    pencilRect: pencil

    Surface { anchors.fill: parent; radius: height / 2 }
    Node {
        id: circle
        objectName: "toolCircle"
        width: 180
        height: 180

        Surface { anchors.fill: parent; radius: height / 2; themed: true }
    }
    ToolSwitchIcon { id: eraser; objectName: "eraser"; tool: "eraser"; anchoredPosition: Qt.point(-90, 0) }
    ToolSwitchIcon { id: pencil; objectName: "pencil"; tool: "pencil"; anchoredPosition: Qt.point(90, 0) }
}
