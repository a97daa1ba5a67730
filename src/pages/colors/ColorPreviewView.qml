import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// Three screens of the game in a colour: a mode card, a board and a win.
ColorPreview {
    id: preview

    objectName: "colorPreview"

    contentTransform: screens

    Carousel {
        id: screens
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: dots.top; bottomMargin: 24 }
        spacing: Style.gap

        SampleScreen {
            width: screens.width
            height: screens.height

            Grid {
                x: 90
                anchors.verticalCenter: parent.verticalCenter
                columns: 3
                spacing: 18

                Repeater {
                    model: ["8", "+", "4", "×", "", "=", "2", "=", "12"]

                    Surface {
                        required property string modelData
                        required property int index

                        width: 150
                        height: 150
                        radius: 36
                        themed: index === 0 || index === 8
                        strength: 0.3
                        color: themed ? Qt.alpha(Theme.mainColor, strength) : Style.surface

                        Outline { themed: true; radius: 36; thickness: 8; visible: parent.index === 4 }
                        Label { anchors.centerIn: parent; text: parent.modelData; size: 64; weight: Font.Bold }
                    }
                }
            }
            Column {
                x: 660
                width: 460
                anchors.verticalCenter: parent.verticalCenter
                spacing: 36

                Label { width: parent.width; text: qsTrId("category.crossMath"); size: Style.headingSize; weight: Font.ExtraBold }
                Surface {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    height: 80
                    radius: 40
                    themed: true
                    strength: 0.2

                    Label { anchors.centerIn: parent; width: parent.width - 40; text: "3 × 4 = 12"; size: 40; themed: true }
                }
                Surface {
                    width: parent.width
                    height: 140
                    radius: 70
                    themed: true

                    Label { anchors.fill: parent; anchors.margins: 24; text: qsTrId("home.play"); size: 56; weight: Font.Bold; color: Style.textOnTheme }
                }
            }
        }

        SampleScreen {
            width: screens.width
            height: screens.height

            Grid {
                anchors.centerIn: parent
                columns: 5
                spacing: 16

                Repeater {
                    model: ["", "17", "11", "15", "10", "13", "3", "7", "2", "5", "10", "8", "1", "6", "4", "14", "2", "4", "8", "6"]

                    Surface {
                        required property string modelData
                        required property int index
                        readonly property bool isTarget: index < 5 || index % 5 === 0

                        width: 140
                        height: 140
                        radius: 32
                        themed: isTarget && index > 0
                        color: index === 0 ? "transparent" : themed ? Theme.mainColor : Style.surface

                        Outline { themed: true; radius: width / 2; thickness: 7; anchors.margins: 14; visible: [6, 8, 12, 18].includes(parent.index) }
                        Label {
                            anchors.centerIn: parent
                            text: parent.modelData
                            size: 56
                            weight: Font.Bold
                            color: parent.themed ? Style.textOnTheme : Style.text
                        }
                    }
                }
            }
        }

        SampleScreen {
            width: screens.width
            height: screens.height

            Item {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
                width: 400
                height: 400

                Outline { themed: true; radius: width / 2; thickness: 16 }
                Icon { anchors.centerIn: parent; name: "check"; size: 260; themed: true }
            }
            Surface {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
                width: 640
                height: 130
                radius: 65
                themed: true

                Label { anchors.fill: parent; anchors.margins: 24; text: qsTrId("win.newGame"); size: 54; weight: Font.Bold; color: Style.textOnTheme }
            }
        }
    }

    Dots { id: dots; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}
