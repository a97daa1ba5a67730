import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

WelcomePage {
    id: page

    pageName: PageName.Welcome
    visible: true
    canBeDeletedOnExit: true
    swipeAllowed: false
    titleRect: title
    fadeCanvasGroup: controls
    welcomeButton: button

    Rectangle { anchors.fill: parent; color: Style.ground }
    SafeArea {
        Item {
            id: controls
            anchors.fill: parent
            visible: false

            GradientEffect {
                anchors.centerIn: sum
                width: Style.columnWidth
                height: 1300
                detail: 0.25
                tag: Theme.tag
                gradientType: GradientEffect.Diamond
                colorKeys: [Qt.alpha(Theme.defaultColor, 0.22), Qt.alpha(Theme.defaultColor, 0)]
            }
            Row {
                id: sum
                anchors { centerIn: parent; verticalCenterOffset: 20 }
                spacing: 16

                Repeater {
                    model: ["7", "×", "?", "=", "42"]

                    Surface {
                        id: cell

                        required property string modelData

                        width: 200
                        height: 200

                        Outline { themed: true; visible: cell.modelData === "?" }
                        Label { anchors.centerIn: parent; text: cell.modelData; size: Style.titleSize; weight: Font.Bold; themed: text === "?" }
                    }
                }
            }
            Paragraph {
                anchors { top: sum.bottom; topMargin: 130; horizontalCenter: parent.horizontalCenter }
                width: 1000
                size: Style.headingSize
                text: qsTrId("welcome.tagline")
            }
            PrimaryButton {
                id: button
                objectName: "welcomeButton"
                anchors { bottom: parent.bottom; bottomMargin: 260; horizontalCenter: parent.horizontalCenter }
                width: Style.contentWidth
                text: page.firstTimePlaying ? qsTrId("welcome.getStarted") : qsTrId("welcome.play")
            }
        }
        Node {
            id: title
            objectName: "welcomeTitle"
            anchorPreset: AnchorPresets.MiddleCenter

            Logo { anchors.centerIn: parent }
        }
    }
}
