import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// Tap a gap, tap a tile that flies into it, drag another tile into a gap, on a small grid whose lines all come
// true: 2 × 4 = 8, 4 + 5 = 9 and 12 − 9 = 3. Then a grid zooms in and out until the player has seen enough.
//
// The hand is one, and goes from gap to tile to tile. Its path is laid out from the centre of whatever holds
// it, so the grid and the tiles stand off the centres of their holders (by `shift` and the tiles' places)
// just so far that the fingertip lands on what is to be touched.
TutorialOrchestrator {
    id: tutorial
    objectName: "TutorialCrossMath"

    readonly property int side: 196
    readonly property int pitch: side + 8
    // Where the dragged tile and its faded copy rest.
    readonly property point tapTileHome: Qt.point(-124, 7)
    readonly property point dragTileHome: Qt.point(88, 7)

    // A square of the grid, by row and column.
    component Square: Item {
        property int row
        property int column

        x: grid.shift.x + column * tutorial.pitch
        y: grid.shift.y + row * tutorial.pitch
        width: tutorial.side
        height: width
    }
    component Given: Square {
        property alias text: face.text
        // Part of a line that the grid gives whole, which is lit from the start as on a real board.
        property bool given: false
        objectName: "tutorialSquare"
        readonly property alias tint: face.tint

        CrossMathTileFace {
            id: face
            tint { themed: given; visible: given }
        }
    }
    // Said in place of the panel's first instruction, once that has been done.
    component Instruction: Paragraph {
        objectName: "tutorialText"
        parent: steps.instruction.parent
        x: steps.instruction.x
        y: steps.instruction.y
        width: steps.instruction.width
        height: steps.instruction.height
        size: Style.headingSize
        weight: Font.Bold
        color: Style.text
        visible: false
    }

    anchors.fill: parent

    TutorialPanel {
        id: steps

        text: qsTrId("tutorialCrossMath.tapGap")
        // Room for four lines, so that the grid stays put whichever instruction shows.
        instruction.height: 5 * Style.headingSize

        Item {
            id: grid

            readonly property point shift: Qt.point(17, -31.95)

            // A third of the room that grid and tiles leave, above them.
            anchors { top: parent.top; topMargin: (parent.height - height - 96 - pocket.height) / 3 - shift.y; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -shift.x }
            width: 5 * tutorial.side + 4 * (tutorial.pitch - tutorial.side)
            height: width

            Given { row: 0; column: 0; text: "2"; given: true }
            Given { row: 1; column: 0; text: "×"; given: true }
            Given { id: four; row: 2; column: 0; text: "4"; given: true }
            Given { row: 3; column: 0; text: "="; given: true }
            Given { row: 4; column: 0; text: "8"; given: true }
            Given { id: plus; row: 2; column: 1; text: "+" }
            Given { id: equals; row: 2; column: 3; text: "=" }
            Given { id: nine; row: 2; column: 4; text: "9" }
            Given { id: twelve; row: 0; column: 4; text: "12" }
            Given { id: minus; row: 1; column: 4; text: "−" }
            Given { id: equalsDown; row: 3; column: 4; text: "=" }

            TutorialCrossMathPartOne {
                id: firstGap
                objectName: "tutorialFirstGap"
                x: grid.shift.x + 2 * tutorial.pitch
                y: grid.shift.y + 2 * tutorial.pitch
                width: tutorial.side
                height: width
                canInteract: true
                outline: gapFrame
                hand: hand
                textComponent: steps.instruction
                actionCompleted: [Call { target: fiveTile; handler: "OnPreviousPartCompleted" }]

                CrossMathSlotFace {
                    Outline { id: gapFrame; thickness: 12; visible: false }
                }
            }
            TutorialCrossMathContainer {
                id: secondGap
                objectName: "tutorialSecondGap"
                x: grid.shift.x + 4 * tutorial.pitch
                y: grid.shift.y + 4 * tutorial.pitch
                width: tutorial.side
                height: width
                mainImage: secondGapFace
                defaultColor: Style.ground

                CrossMathSlotFace { id: secondGapFace }
            }
            Hand {
                id: hand
                objectName: "tutorialHand"
                width: 400
                height: 400
                // Up and to the left of the hand's pivot, by as much as its place on the dragged tile says.
                fingertip: Qt.point(width / 2 - 164, height / 2 - 147)
                anchoredPosition: Qt.point(211.2, -155.9)
            }
        }
        Item {
            id: pocket
            objectName: "tutorialPocket"

            anchors { top: grid.bottom; topMargin: 96 + grid.shift.y; horizontalCenter: parent.horizontalCenter }
            width: grid.width
            height: tutorial.side + 2 * 40

            Surface { anchors.fill: parent; color: Style.card }
            Outline { color: Style.raised; thickness: Style.hairline }
            Item {
                id: tiles
                x: 18
                y: 7
                width: parent.width
                height: parent.height

                TutorialCrossMathPartTwo {
                    id: fiveTile
                    objectName: "tutorialTapTile"
                    width: tutorial.side
                    height: width
                    anchoredPosition: tutorial.tapTileHome
                    containerPosition: firstGap
                    cellOutine: fiveFace.frame
                    cellsFillImages: [four.tint, plus.tint, fiveFace.tint, equals.tint, nine.tint]
                    hand: hand
                    textComponent: tapTileText
                    actionCompleted: [Call { target: threeTile; handler: "OnPreviousPartCompleted" }]

                    CrossMathTileFace { id: fiveFace; text: "5"; color: Style.raised }
                }
                // Moves to the middle of the pocket once the other tile has landed, and before the hand has come
                // to it, so that the demonstration starts from where the tile rests.
                Item {
                    id: lastTile
                    x: fiveFace.frame.visible ? -(tiles.x + tutorial.dragTileHome.x) : 0
                    width: parent.width
                    height: parent.height

                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.InOutCubic } }

                    TutorialCrossMathPartThree {
                        id: threeTile
                        objectName: "tutorialDragTile"
                        width: tutorial.side
                        height: width
                        anchoredPosition: tutorial.dragTileHome
                        originalPosition: tutorial.dragTileHome
                        textComponent: dragTileText
                        availableContainers: [secondGap]
                        cellOutine: threeFace.frame
                        cellsFillImages: [twelve.tint, minus.tint, nine.tint, equalsDown.tint, threeFace.tint]
                        rect: threeTile
                        hand: hand
                        fadeCellRect: ghost
                        fadeCellCanvasGroup: ghost
                        actionCompleted: [Call { target: tutorial; handler: "TutorialPartCompleted" }]

                        CrossMathTileFace { id: threeFace; text: "3"; color: Style.raised }
                    }
                    Node {
                        id: ghost
                        width: tutorial.side
                        height: width
                        anchoredPosition: tutorial.dragTileHome
                        opacity: 0
                        visible: false

                        CrossMathTileFace { text: "3"; color: Style.raised }
                    }
                }
            }
        }
        Instruction { id: tapTileText; text: qsTrId("tutorialCrossMath.tapTile") }
        Instruction { id: dragTileText; text: qsTrId("tutorialCrossMath.dragTile") }
    }
    TutorialPanel {
        text: qsTrId("tutorialCrossMath.zoom")

        Surface {
            id: window

            anchors { top: parent.top; topMargin: (parent.height - height - gotIt.height - 2 * Style.gap) / 3; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            height: width
            color: Style.card
            radius: Style.cardRadius

            Item {
                anchors { fill: parent; margins: Style.gap }
                clip: true

                Grid {
                    id: solved
                    objectName: "tutorialZoomedGrid"
                    anchors.centerIn: parent
                    columns: 5
                    spacing: tutorial.pitch - tutorial.side

                    Repeater {
                        model: ["2", "", "", "", "12",
                                "×", "", "", "", "−",
                                "4", "+", "5", "=", "9",
                                "=", "", "", "", "=",
                                "8", "", "", "", "3"]

                        Item {
                            id: place

                            required property string modelData

                            width: tutorial.side
                            height: width

                            CrossMathTileFace {
                                visible: place.modelData !== ""
                                text: place.modelData
                                tint { themed: true; visible: true }
                            }
                        }
                    }
                }
            }
        }
        TutorialCrossMathZoomDragging { zoomMask: solved }
        PrimaryButton {
            id: gotIt
            objectName: "tutorialGotIt"
            anchors { top: window.bottom; topMargin: 2 * Style.gap; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            text: qsTrId("tutorialCrossMath.gotIt")
            clickEvent: Call { target: tutorial; handler: "TutorialPartCompleted" }
        }
    }
}
