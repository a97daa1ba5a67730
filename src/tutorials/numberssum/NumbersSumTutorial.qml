import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// The NumbersSum tutorial: a board that grows from one row to four, on which the player circles the digits
// of each sum with the pencil and erases the others with the eraser. Every target is the sum of the circled
// digits of its row or column:
//
//      7  5 11  2
//  9   4° 8  5° 6
//  3   7  1° 9  2°
//  8   3° 6  5° 2
//  5   9  4° 1° 7
TutorialOrchestrator {
    id: orchestrator
    objectName: "NumbersSumTutorial"
    anchors.fill: parent

    TutorialPanel {
        id: panel

        // Room for three lines, so that the board stays put whichever line shows.
        instruction.height: 4 * Style.headingSize

        TutorialNumbersSumPageManager {
            id: manager
            objectName: "tutorialSequencer"
            anchors.fill: parent
            boardRect: sumBoard
            activeNumbersRect: digits
            bottomText: panel.instruction
            bottomTextLocalizations: [
                qsTrId("tutorial-numberssum.keep-first"),
                qsTrId("tutorial-numberssum.to-eraser"),
                qsTrId("tutorial-numberssum.erase"),
                qsTrId("tutorial-numberssum.erase-second"),
                qsTrId("tutorial-numberssum.keep-row"),
                qsTrId("tutorial-numberssum.columns"),
                qsTrId("tutorial-numberssum.to-eraser-again"),
                qsTrId("tutorial-numberssum.erase-last"),
                qsTrId("tutorial-numberssum.done")
            ]
            mainColorImages: [sumOfFirstRow, firstRowFrame.line, secondRowFrame.line, columnsFrame.line, lastRowFrame.line]
            tutorialOneCanvasGroup: firstRowSum
            tutorialTwoCanvasElements: [d10, d11, d12, d13, rowTarget1, line1]
            // Each frame goes round the row that the player is asked to work, while the next one comes in.
            tutorialTwoCanvasGridHelper: firstRowFrame
            tutorialThreeCanvasElements: [d20, d21, d22, d23, rowTarget2, line2]
            tutorialThreeCanvasGridHelper: secondRowFrame
            tutorialFourCanvasElements: [d30, d31, d32, d33, rowTarget3, line3, columnTarget0, columnTarget1, columnTarget2, columnTarget3]
            tutorialFiveCanvasElements: [columnsFrame]
            tutorialSevenCanvasElements: [lastRowFrame]
            events: [
                NumbersSumTutorialEvent { Call { target: toggle; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: d01; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: d10; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: d20; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: d31; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: toggle; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: d30; handler: "OnTutorialPartCompleted" } },
                NumbersSumTutorialEvent { Call { target: orchestrator; handler: "TutorialPartCompleted" } }
            ]

            // Before the board, so that a hand on the board is drawn over it.
            TutorialNumbersSelectionToggle {
                id: toggle
                objectName: "tutorialToolSwitch"
                anchors { top: sumBoard.bottom; topMargin: 130; horizontalCenter: parent.horizontalCenter }
                width: toggleFace.width + 2 * Style.padding
                height: toggleFace.height + 2 * Style.gap
                face: toggleFace
                defaultStatus: NumbersSumCellDisplayStatus.Active
                handRect: hand
                events: [NumbersSumTutorialEvent { Call { target: manager; handler: "OnTutorialPartCompleted" } }]

                ToolSwitchFace { id: toggleFace; anchors.centerIn: parent; totalDuration: 0.3 }
            }

            // Grows downwards from under the instruction, and so does the digit area within it, below as much room
            // for the column targets as the row targets have on its left: the rows already shown stay put.
            Item {
                id: sumBoard
                objectName: "tutorialBoard"
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Style.gap }
                width: 1300
                height: 670

                Item {
                    id: digits
                    objectName: "tutorialDigits"
                    anchors { right: parent.right; top: parent.top; topMargin: parent.width - width }
                    width: 1000
                    height: 246.25

                    SumGridFace { anchors.fill: parent; columns: 4; rows: 1; spacing: NumbersSumTutorialLayout.lineWidth }

                    TutorialNumbersSumDescription {
                        id: firstRowSum
                        x: 0
                        y: -NumbersSumTutorialLayout.targetReach
                        width: parent.width
                        height: NumbersSumTutorialLayout.targetSize
                        visible: false

                        Label {
                            id: sumOfFirstRow
                            objectName: "tutorialSum"
                            anchors.centerIn: parent
                            text: "4 + 5 = 9"
                            size: Style.titleSize
                            weight: Font.Bold
                        }
                    }

                    // The lines between the rows come with their rows.
                    Rectangle { id: line1; y: NumbersSumTutorialLayout.pitch - height / 2; width: parent.width; height: NumbersSumTutorialLayout.lineWidth; color: Style.ground; visible: false }
                    Rectangle { id: line2; y: 2 * NumbersSumTutorialLayout.pitch - height / 2; width: parent.width; height: NumbersSumTutorialLayout.lineWidth; color: Style.ground; visible: false }
                    Rectangle { id: line3; y: 3 * NumbersSumTutorialLayout.pitch - height / 2; width: parent.width; height: NumbersSumTutorialLayout.lineWidth; color: Style.ground; visible: false }

                    NumbersSumTutorialTarget { id: rowTarget0; row: 0; number: 9 }
                    NumbersSumTutorialTarget { id: rowTarget1; row: 1; number: 3; visible: false }
                    NumbersSumTutorialTarget { id: rowTarget2; row: 2; number: 8; visible: false }
                    NumbersSumTutorialTarget { id: rowTarget3; row: 3; number: 5; visible: false }
                    NumbersSumTutorialTarget { id: columnTarget0; column: 0; number: 7; visible: false }
                    NumbersSumTutorialTarget { id: columnTarget1; column: 1; number: 5; visible: false }
                    NumbersSumTutorialTarget { id: columnTarget2; column: 2; number: 11; visible: false }
                    NumbersSumTutorialTarget { id: columnTarget3; column: 3; number: 2; visible: false }

                    NumbersSumTutorialDigit {
                        id: d00; column: 0; row: 0; text: "4"; circle: true; canInteract: true; handRect: hand
                        actionCompleted: [Call { target: d02; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d01; column: 1; row: 0; text: "8"; handRect: hand
                        actionCompleted: [Call { target: d03; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d02; column: 2; row: 0; text: "5"; circle: true; fadeHandOnCancel: true; handRect: hand
                        actionCompleted: [Call { target: manager; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d03; column: 3; row: 0; text: "6"; fadeHandOnCancel: true; handRect: hand
                        actionCompleted: [
                            Call { target: rowTarget0; handler: "OnTutorialPartCompleted" },
                            Call { target: manager; handler: "OnTutorialPartCompleted" }
                        ]
                    }

                    NumbersSumTutorialDigit {
                        id: d10; column: 0; row: 1; text: "7"; visible: false; handRect: hand
                        actionCompleted: [Call { target: d12; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit { id: d11; column: 1; row: 1; text: "1"; kept: 1; visible: false; handRect: hand }
                    NumbersSumTutorialDigit {
                        id: d12; column: 2; row: 1; text: "9"; visible: false; handRect: hand
                        // Straight on to the pencil, whose switch then moves the tutorial on.
                        actionCompleted: [
                            Call { target: rowTarget1; handler: "OnTutorialPartCompleted" },
                            Call { target: toggle; handler: "OnTutorialPartCompleted" }
                        ]
                    }
                    NumbersSumTutorialDigit { id: d13; column: 3; row: 1; text: "2"; kept: 1; visible: false; handRect: hand }

                    NumbersSumTutorialDigit {
                        id: d20; column: 0; row: 2; text: "3"; circle: true; visible: false; handRect: hand
                        actionCompleted: [Call { target: d22; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit { id: d21; column: 1; row: 2; text: "6"; erased: 1; visible: false; handRect: hand }
                    NumbersSumTutorialDigit {
                        id: d22; column: 2; row: 2; text: "5"; circle: true; fadeHandOnCancel: true; visible: false; handRect: hand
                        actionCompleted: [
                            Call { target: rowTarget2; handler: "OnTutorialPartCompleted" },
                            Call { target: manager; handler: "OnTutorialPartCompleted" }
                        ]
                    }
                    NumbersSumTutorialDigit { id: d23; column: 3; row: 2; text: "2"; erased: 1; visible: false; handRect: hand }

                    NumbersSumTutorialDigit {
                        id: d30; column: 0; row: 3; text: "9"; visible: false; handRect: hand
                        actionCompleted: [Call { target: d33; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d31; column: 1; row: 3; text: "4"; circle: true; visible: false; handRect: hand
                        actionCompleted: [Call { target: d32; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d32; column: 2; row: 3; text: "1"; circle: true; fadeHandOnCancel: true; visible: false; handRect: hand
                        actionCompleted: [Call { target: manager; handler: "OnTutorialPartCompleted" }]
                    }
                    NumbersSumTutorialDigit {
                        id: d33; column: 3; row: 3; text: "7"; fadeHandOnCancel: true; visible: false; handRect: hand
                        actionCompleted: [
                            Call { target: rowTarget3; handler: "OnTutorialPartCompleted" },
                            Call { target: columnTarget0; handler: "OnTutorialPartCompleted" },
                            Call { target: columnTarget1; handler: "OnTutorialPartCompleted" },
                            Call { target: columnTarget2; handler: "OnTutorialPartCompleted" },
                            Call { target: columnTarget3; handler: "OnTutorialPartCompleted" },
                            Call { target: manager; handler: "OnTutorialPartCompleted" }
                        ]
                    }

                    NumbersSumTutorialFrame { id: firstRowFrame; row: 0 }
                    NumbersSumTutorialFrame { id: secondRowFrame; row: 1 }
                    NumbersSumTutorialFrame { id: lastRowFrame; row: 3 }
                    NumbersSumTutorialFrame { id: columnsFrame; row: -1 }
                }
            }

            NumbersSumTutorialHand { id: hand }
        }
    }
}
