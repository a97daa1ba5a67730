import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

InteractivePuzzlesManager {
    id: manager

    default property alias extraTools: tools.data

    anchors.fill: parent
    playableCategories: [PuzzleCategory.InteractiveCalculation]
    container: board

    InteractiveContainer {
        id: board
        anchors { centerIn: parent; verticalCenterOffset: -110 }
        width: places.width
        height: signButton.y + signButton.height
        opacity: 0
        targetText: target
        operationsManager: operators

        Label {
            id: caption
            width: parent.width
            text: qsTrId("interactive.reach")
            weight: Font.Medium
            color: Style.mutedText
        }
        Label {
            id: target
            objectName: "targetNumber"
            anchors.top: caption.bottom
            width: parent.width
            height: 290
            size: 260
            weight: Font.ExtraBold
            themed: true
        }
        // The hollows that the tiles leave behind.
        Grid {
            id: places
            anchors { top: target.bottom; topMargin: 130 }
            columns: 3
            spacing: 60

            Repeater { model: 6; HexagonShape { color: Style.card; scale: 0.8 } }
        }
        Item {
            anchors.fill: places

            Repeater {
                model: 6

                HexagonView {
                    required property int index

                    x: index % places.columns * (width + places.spacing)
                    y: Math.floor(index / places.columns) * (height + places.spacing)
                }
            }
        }
        OperationsManager {
            id: operators
            anchors { top: places.bottom; topMargin: 170; horizontalCenter: parent.horizontalCenter }
            width: buttons.width
            height: buttons.height

            Row {
                id: buttons
                spacing: 64

                OperationButtonView { id: divide; objectName: "divide"; mathOperation: MathOperation.Division }
                OperationButtonView { objectName: "multiply"; mathOperation: MathOperation.Multiplication }
                OperationButtonView { objectName: "subtract"; mathOperation: MathOperation.Subtraction }
                OperationButtonView { objectName: "add"; mathOperation: MathOperation.Addition }
            }
        }
        PopupButton {
            id: signButton
            objectName: "changeSignButton"
            anchors { top: operators.bottom; left: operators.left }
            width: divide.width
            height: Style.touchSize
            targetPopup: Popup.DivisionSign

            Item {
                anchors.fill: parent

                Outline { anchors { margins: 24; topMargin: 44; bottomMargin: 44 } radius: height / 2; thickness: Style.hairline }
                Label { anchors { fill: parent; bottomMargin: 4 } text: "/  :  ÷"; size: Style.captionSize; color: Style.mutedText }
            }
        }
    }
    ToolRow {
        id: tools

        Tool {
            objectName: "undoButton"
            icon: "undo"
            text: qsTrId("tool.undo")
            clickEvent: Call { target: manager; handler: "UndoMove" }
        }
        HelpTool {}
        SkipTool {}
    }
}
