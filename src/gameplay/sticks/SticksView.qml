import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Gameplay

SticksManager {
    id: manager

    default property alias extraTools: tools.data

    anchors.fill: parent
    playableCategories: [PuzzleCategory.Sticks]
    sticksContainer: board
    remainingMovesDisplay: board.counter

    SticksBoard {
        id: board
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 140; bottom: tools.top; bottomMargin: 20 }
        // A dragged match passes over the tools, not under them.
        z: 1
    }
    ToolRow {
        id: tools

        Tool {
            objectName: "resetButton"
            icon: "replay"
            text: qsTrId("sticks.reset")
            clickEvent: Call { target: manager; handler: "ResetLevel" }
        }
        HelpTool {}
        SkipTool {}
    }
}
