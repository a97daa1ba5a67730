import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

NumbersSumManager {
    id: manager

    default property alias extraTools: tools.data

    anchors.fill: parent
    playableCategories: [PuzzleCategory.NumbersSum]
    board: sums
    selectionToggle: toggle

    NumbersSumBoard {
        id: sums
        objectName: "sumBoard"
        anchors { centerIn: parent; verticalCenterOffset: -340 }
        width: Style.boardWidth + 2 * margins
        height: width
        mainNumbersExtension: 1.05
        activeNumbersRect: digits
        horizontalNumbersRect: columnTargets
        verticalNumbersRect: rowTargets
        activeCellTemplate: NumbersSumActiveCell {
            objectName: "sumDigit"
            face: digitFace

            SumDigitFace { id: digitFace; anchors.fill: parent }
        }
        mainCellTemplate: NumbersSumMainCell {
            id: target
            objectName: "sumTarget"

            SumTargetFace { anchors { fill: parent; margins: 2 } text: target.number; cellState: target.cellState }
        }

        SumGridFace { anchors.fill: digits; columns: sums.size.x; rows: sums.size.y; spacing: sums.squareDistance }
        Item { id: digits; anchors { right: parent.right; bottom: parent.bottom; margins: sums.margins } }
        Item { id: columnTargets; anchors { right: parent.right; top: parent.top; margins: sums.margins } }
        Item { id: rowTargets; anchors { left: parent.left; bottom: parent.bottom; margins: sums.margins } }
    }
    SelectionToggle {
        id: toggle
        objectName: "toolSwitch"
        anchors { top: sums.bottom; topMargin: 130; horizontalCenter: parent.horizontalCenter }
        // A thumb goes here again and again without looking, so it may miss the face by a little.
        width: toggleFace.width + 2 * Style.padding
        height: toggleFace.height + 2 * Style.gap
        face: toggleFace
        statusChanged: Call { target: sums; handler: "OnToggleChanged" }

        ToolSwitchFace { id: toggleFace; anchors.centerIn: parent }
    }
    ToolRow {
        id: tools

        HintTool { clickEvent: Call { target: manager; handler: "HintButtonPressed" } }
        SkipTool {}
    }
}
