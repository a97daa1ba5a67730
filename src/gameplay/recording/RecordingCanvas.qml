import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

// One framing of a clip: the score and the count-down beside the board, and the end card in front. Portrait
// and square stack them; landscape sets them side by side.
Item {
    id: canvas

    property int framing: RecordingType.Portrait
    readonly property bool wide: framing === RecordingType.Landscape
    readonly property bool square: framing === RecordingType.Square

    anchors.fill: parent
    visible: false

    RecordingSceneTimer {
        currentTimeText: timer
        pages: [playView, endCard]
    }

    Item {
        id: playView
        anchors.fill: parent

        // Where each part stands in this framing. Square sets the tools beside the pocket to give the board
        // more height; landscape sets the score, the board and the pocket side by side.
        Item {
            id: headerArea
            x: canvas.wide ? canvas.width / 2 - 2550 : 0
            y: canvas.wide ? 0 : canvas.square ? 100 : 140
            width: canvas.wide ? 1300 : canvas.width
            height: canvas.wide ? canvas.height : 460
        }
        Item {
            id: boardArea
            x: canvas.width / 2 - width / 2 + (canvas.wide ? -150 : 0)
            y: canvas.wide ? canvas.height / 2 - height / 2 : headerArea.y + headerArea.height + 60
            width: canvas.wide ? 2400 : canvas.square ? height : Style.boardWidth + 200
            height: canvas.wide ? 2400 : canvas.height - y - (canvas.square ? 680 : 930)
        }
        Item {
            id: pocketArea
            x: canvas.wide ? boardArea.x + boardArea.width + 200 : canvas.width / 2 - width / 2 - (canvas.square ? 340 : 0)
            y: canvas.wide ? canvas.height / 2 - height - 60 : canvas.height - (canvas.square ? 600 : 860)
            width: Style.boardWidth
            height: 424
        }
        Item {
            id: toolsArea
            x: canvas.square ? pocketArea.x + pocketArea.width + 120 : pocketArea.x
            y: canvas.wide ? canvas.height / 2 + 60 : canvas.square ? pocketArea.y + 52 : canvas.height - 390
            width: canvas.square ? 560 : pocketArea.width
            height: 320
        }
        Item {
            id: sticksArea
            x: canvas.wide ? boardArea.x - 200 : 0
            y: boardArea.y
            width: canvas.wide ? boardArea.width + 400 : canvas.width
            height: canvas.wide ? boardArea.height : (canvas.square ? toolsArea.y : pocketArea.y + pocketArea.height) - y
        }

        RecordingPlayPage {
            id: page

            anchors.fill: parent
            iqText: scoreTitle
            iqValueText: score
            redColor: Style.alarm
            availablePuzzles: "qrc:/levels/RecordingClip.json"

            RecordingCrossMathManager {
                id: crossMath

                anchors.fill: parent
                playableCategories: [PuzzleCategory.CrossMath]
                board: board
                pocket: pocket

                CrossMathBoardView {
                    id: board
                    objectName: "crossMathBoard"
                    x: boardArea.x
                    y: boardArea.y
                    width: boardArea.width
                    height: boardArea.height
                    cellsContainerRect: cells
                    dragLayer: liftedTiles

                    Item { id: cells; anchors.fill: parent }
                }
                CrossMathPocketView {
                    id: pocket
                    objectName: "crossMathPocket"
                    x: pocketArea.x
                    y: pocketArea.y
                }
                Row {
                    x: toolsArea.x + toolsArea.width / 2 - width / 2
                    y: toolsArea.y
                    spacing: 12

                    Tool {
                        objectName: "undoButton"
                        icon: "undo"
                        text: qsTrId("tool.undo")
                        clickEvent: Call { target: crossMath; handler: "UndoHistoryMovePressed" }
                    }
                    Tool {
                        objectName: "hintButton"
                        icon: "lightbulb"
                        text: qsTrId("tool.hint")
                        clickEvent: Call { target: crossMath; handler: "HintButtonPressed" }
                    }
                }
                Item { id: liftedTiles; anchors.fill: parent }
            }

            RecordingSticksManager {
                id: sticks

                anchors.fill: parent
                visible: false
                playableCategories: [PuzzleCategory.Sticks]
                sticksContainer: sticksBoard
                sticksRemainingMoves: sticksBoard.counter
                failPuzzleCanvas: failOverlay

                SticksBoard {
                    id: sticksBoard
                    // Matches keep their size in units, which square and landscape screens make small.
                    readonly property real zoom: canvas.framing === RecordingType.Portrait ? 1 : 1.5

                    x: sticksArea.x + sticksArea.width / 2 - width / 2
                    y: sticksArea.y + sticksArea.height / 2 - height / 2
                    width: sticksArea.width / zoom
                    height: sticksArea.height / zoom
                    scale: zoom
                    // A dragged match passes over the tools, not under them.
                    z: 1
                }
                Tool {
                    objectName: "resetButton"
                    x: canvas.square ? canvas.width / 2 - width / 2 : toolsArea.x + toolsArea.width / 2 - width / 2
                    y: toolsArea.y
                    icon: "replay"
                    text: qsTrId("sticks.reset")
                    clickEvent: Call { target: sticks; handler: "ResetLevel" }
                }
            }
        }

        // Under the score, which it is there to show falling.
        RecordingFailOverlay { id: failOverlay }
        Grid {
            anchors.centerIn: headerArea
            // Square and landscape screens give the canvas more units to the pixel.
            scale: canvas.framing === RecordingType.Portrait ? 1 : 1.3
            columns: canvas.wide ? 1 : 2
            columnSpacing: canvas.square ? 1100 : 260
            rowSpacing: 220
            horizontalItemAlignment: Grid.AlignHCenter

            Column {
                spacing: 4

                Label { id: scoreTitle; anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("recording.brainPoints"); size: Style.headingSize; weight: Font.Bold }
                Label { id: score; objectName: "brainPoints"; anchors.horizontalCenter: parent.horizontalCenter; size: 240; weight: Font.ExtraBold }
            }
            Column {
                spacing: 4

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("recording.timeLeft"); size: Style.headingSize; weight: Font.Bold; color: Style.mutedText }
                Item {
                    width: 420
                    height: score.height

                    MarkupLabel { id: timer; objectName: "recordingTimer"; anchors.centerIn: parent; size: 120; weight: Font.ExtraBold }
                }
            }
        }
    }

    RecordingEndCard { id: endCard }
}
