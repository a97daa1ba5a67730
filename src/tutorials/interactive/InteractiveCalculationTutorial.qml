import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// Two moves on one board that reach its target: 5 + 7 = 12, then 3 × 12 = 36. The second panel shows the
// board as the first one leaves it.
TutorialOrchestrator {
    id: orchestrator
    objectName: "InteractiveCalculationTutorial"
    anchors.fill: parent

    readonly property real hexagonWidth: 330
    readonly property real hexagonHeight: 330 * 1.12
    readonly property real signWidth: 230

    // The number to reach, and three places for hexagons above a row of signs, as on the play page.
    component Board: Item {
        default property alias pieces: places.data
        property alias signs: signs.data

        anchors.centerIn: parent
        width: 3 * orchestrator.hexagonWidth + 2 * 60
        height: places.y + places.height + 170 + signs.height
        scale: Math.min(1, parent.width / width, parent.height / height)

        Label {
            id: caption
            width: parent.width
            text: qsTrId("interactive.reach")
            weight: Font.Medium
            color: Style.mutedText
        }
        Label {
            id: target
            objectName: "tutorialReach"
            anchors.top: caption.bottom
            width: parent.width
            height: 290
            text: "36"
            size: 260
            weight: Font.ExtraBold
            themed: true
        }
        Row {
            anchors { top: target.bottom; topMargin: 130 }
            spacing: 60

            Repeater { model: 3; HexagonShape { color: Style.card; scale: 0.8 } }
        }
        Item { id: places; anchors.top: target.bottom; anchors.topMargin: 130; width: parent.width; height: orchestrator.hexagonHeight }
        Row {
            id: signs
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            height: orchestrator.signWidth
            spacing: 64
        }
    }
    TutorialPanel {
        text: qsTrId("tutorialInteractive.add")

        Board {
            TutorialInteractiveCalculationPartOne {
                id: five
                objectName: "tutorialFive"
                width: orchestrator.hexagonWidth; height: orchestrator.hexagonHeight
                canInteract: true
                hand: hand
                actionCompleted: Call { target: plus; handler: "OnPreviousPartCompleted" }

                TutorialHexagonLook { text: "5" }
                TutorialHand { id: hand; anchoredPosition: Qt.point(221, -225) }
            }
            TutorialInteractiveCalculationPartThree {
                id: seven
                objectName: "tutorialSeven"
                x: orchestrator.hexagonWidth + 60
                width: orchestrator.hexagonWidth; height: orchestrator.hexagonHeight
                hand: hand
                previousHexagon: five
                previousSign: plus
                actionCompleted: [
                    Call { target: three; handler: "OnPreviousPartCompleted" },
                    Call { target: orchestrator; handler: "TutorialPartCompleted" }
                ]

                TutorialHexagonLook { text: "7" }
            }
            BaseTutorialHexagon {
                x: 2 * (orchestrator.hexagonWidth + 60)
                width: orchestrator.hexagonWidth; height: orchestrator.hexagonHeight

                TutorialHexagonLook { text: "3" }
            }

            signs: [
                TutorialInteractiveCalculationPartTwo {
                    id: plus
                    objectName: "tutorialPlus"
                    width: orchestrator.signWidth; height: width
                    hand: hand
                    actionCompleted: Call { target: seven; handler: "OnPreviousPartCompleted" }

                    TutorialSignLook { symbol: "+" }
                },
                BaseTutorialSign { width: orchestrator.signWidth; height: width; TutorialSignLook { symbol: "×" } }
            ]
        }
    }
    TutorialPanel {
        text: qsTrId("tutorialInteractive.multiply")

        Board {
            TutorialInteractiveCalculationPartSix {
                id: twelve
                objectName: "tutorialTwelve"
                x: orchestrator.hexagonWidth + 60
                width: orchestrator.hexagonWidth; height: orchestrator.hexagonHeight
                hand: hand
                previousHexagon: three
                previousSign: times
                actionCompleted: Call { target: orchestrator; handler: "TutorialPartCompleted" }

                TutorialHexagonLook { text: "12" }
            }
            TutorialInteractiveCalculationPartFour {
                id: three
                objectName: "tutorialThree"
                x: 2 * (orchestrator.hexagonWidth + 60)
                width: orchestrator.hexagonWidth; height: orchestrator.hexagonHeight
                hand: hand
                actionCompleted: Call { target: times; handler: "OnPreviousPartCompleted" }

                TutorialHexagonLook { text: "3" }
            }

            signs: [
                BaseTutorialSign { width: orchestrator.signWidth; height: width; TutorialSignLook { symbol: "+" } },
                TutorialInteractiveCalculationPartFive {
                    id: times
                    objectName: "tutorialTimes"
                    width: orchestrator.signWidth; height: width
                    hand: hand
                    actionCompleted: Call { target: twelve; handler: "OnPreviousPartCompleted" }

                    TutorialSignLook { symbol: "×" }
                }
            ]
        }
    }
}
