import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// 5 + 7 = 2 is wrong; the upright match of the plus, moved into the 5, makes 9 - 7 = 2.
TutorialOrchestrator {
    id: orchestrator
    objectName: "SticksTutorial"
    anchors.fill: parent

    TutorialPanel {
        text: qsTrId("tutorialSticks.moveOne")

        // The equation's two lines, laid out as on the play page, with the moving parts above them.
        Item {
            id: board

            readonly property real entryWidth: MatchStyle.pitch + MatchStyle.thickness
            readonly property real signWidth: MatchStyle.length
            readonly property real spacing: 130
            readonly property real entryHeight: 2 * MatchStyle.pitch + MatchStyle.thickness
            // Anchored positions: the upright of the plus, and the upper right of the 5.
            readonly property point plusUpright: Qt.point(0, height / 2 - entryHeight / 2)
            readonly property point fiveUpperRight: Qt.point(entryWidth / 2 + MatchStyle.pitch / 2 - width / 2, plusUpright.y + MatchStyle.pitch / 2)

            anchors.centerIn: parent
            width: 2 * entryWidth + signWidth + 2 * spacing
            height: 2 * entryHeight + 140
            scale: Math.min(1, parent.width / width, parent.height / height)

            Item {
                anchors.fill: parent
                enabled: false

                DigitEntry { objectName: "tutorialFive"; sample: "5" }
                PlusMinusEntry { x: board.entryWidth + board.spacing; sample: "-" }
                DigitEntry { x: board.width - width; sample: "7" }
                EqualEntry { id: equal; x: (board.width - board.signWidth - board.spacing - board.entryWidth) / 2; y: board.height - height; sample: "=" }
                DigitEntry { x: equal.x + equal.width + board.spacing; y: board.height - height; sample: "2" }
            }
            // The free upper right of the 5.
            TutorialSticksContainer {
                id: place
                objectName: "tutorialPlace"
                width: Style.touchSize
                height: MatchStyle.length
                anchoredPosition: board.fiveUpperRight
                mainImage: groove.slotImage
                defaultColor: Style.raised

                StickSlotView { id: groove }
            }
            TutorialSticksPartOne {
                id: stick
                objectName: "tutorialStick"
                width: Style.touchSize
                height: MatchStyle.length
                canInteract: true
                stickHead: match.head
                headDefaultColor: MatchStyle.head
                availableContainers: [place]
                hand: hand
                fadeStickRect: ghost
                fadeStickCanvasGroup: ghostMatch
                originalPosition: board.plusUpright
                finalPosition: board.fiveUpperRight
                actionCompleted: Call { target: orchestrator; handler: "TutorialPartCompleted" }

                Match { id: match }
            }
            Node {
                id: ghost
                width: Style.touchSize
                height: MatchStyle.length

                Item { id: ghostMatch; anchors.fill: parent; Match {} }
                Hand {
                    id: hand
                    objectName: "tutorialHand"
                    anchors.fill: parent
                }
            }
        }
    }
}
