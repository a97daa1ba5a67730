import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// The move counter above up to three rows of matches. It must stand inside the manager that runs it.
SticksContainer {
    readonly property alias counter: counter

    objectName: "sticksBoard"
    rows: [firstRow, secondRow, thirdRow]
    canvasGroup: content
    dragLayer: lifted
    remainingMoves: counter
    availableEntries: [
        Component { DigitEntry {} },
        Component { PlusMinusEntry {} },
        Component { EqualEntry {} }
    ]

    Item {
        id: content
        anchors.fill: parent

        SticksRemainingMoves {
            id: counter
            objectName: "movesLeft"
            anchorPoint: Qt.point(0.5, 1)
            pivot: Qt.point(0.5, 1)
            width: Style.contentWidth
            height: Style.touchSize

            Label { anchors.fill: parent; text: qsTrId("sticks.movesLeft").arg(counter.remainingMoves); size: Style.headingSize; weight: Font.Bold }
        }
        Column {
            id: equation
            anchors { centerIn: parent; verticalCenterOffset: Style.gap }
            // Three rows shrink a little, to keep clear of the counter and the tools.
            scale: Math.min(1, (parent.height - 2 * counter.height) / Math.max(1, height))
            spacing: 140

            SticksRow { id: firstRow }
            SticksRow { id: secondRow }
            SticksRow { id: thirdRow }
        }
    }
    Item { id: lifted; anchors.fill: parent; scale: equation.scale }
}
