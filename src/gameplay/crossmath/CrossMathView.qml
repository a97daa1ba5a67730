import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

CrossMathManager {
    id: manager

    default property alias extraTools: tools.data

    anchors.fill: parent
    playableCategories: [PuzzleCategory.CrossMath]
    board: boardView
    pocket: pocketView
    zoomMask: zoom

    data: [
        CrossMathBoardView {
            id: boardView
            objectName: "crossMathBoard"
            anchors { top: parent.top; topMargin: 160; bottom: pocketView.top; bottomMargin: Style.gap }
            anchors { left: pocketView.left; right: pocketView.right }
            cellsContainerRect: zoom
            dragLayer: liftedTiles

            PinchZoomDragInsideRect { id: zoom }
        },
        CrossMathPocketView {
            id: pocketView
            objectName: "crossMathPocket"
            anchors { bottom: tools.top; bottomMargin: 36; horizontalCenter: parent.horizontalCenter }
        },
        ToolRow {
            id: tools

            Tool {
                objectName: "undoButton"
                icon: "undo"
                text: qsTrId("tool.undo")
                clickEvent: Call { target: manager; handler: "UndoHistoryMovePressed" }
            }
            Tool {
                objectName: "zoomButton"
                icon: zoom.scale > 1 ? "zoom_out" : "zoom_in"
                text: qsTrId("crossMath.zoom")
                clickEvent: Call { target: zoom; handler: "ZoomButton" }
            }
            HintTool { clickEvent: Call { target: manager; handler: "HintButtonPressed" } }
            SkipTool {}
        },
        Item { id: liftedTiles; anchors.fill: parent }
    ]
}
