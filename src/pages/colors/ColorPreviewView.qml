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
        width: parent.width
        height: parent.height - 80
        spacing: Style.gap

        SampleScreen {
            width: screens.width
            height: screens.height

            Column {
                x: 70
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                Repeater {
                    model: [["8", "+", "4", "=", "12"], ["3", "×", "", "=", "12"]]

                    Row {
                        required property var modelData
                        required property int index
                        readonly property int row: index

                        spacing: 14

                        Repeater {
                            model: parent.modelData

                            Surface {
                                required property string modelData
                                required property int index

                                width: 100
                                height: 100
                                radius: 28
                                themed: parent.row === 0
                                strength: 0.3
                                color: themed ? Qt.alpha(Theme.mainColor, strength) : Style.surface

                                Outline { themed: true; radius: 28; thickness: 7; visible: parent.modelData === "" }
                                Label { anchors.centerIn: parent; text: parent.modelData; size: 48; weight: Font.Bold }
                            }
                        }
                    }
                }
            }
            Column {
                x: 690
                width: 450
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

                    Label { anchors.centerIn: parent; width: parent.width - 40; text: qsTrId("difficulty.easy"); size: 40; themed: true }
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
                    // The circled digits of each row and column add up to its target.
                    model: ["", "11", "11", "14", "11", "15", "3", "7", "2", "5", "14", "8", "1", "6", "4", "18", "2", "4", "8", "6"]

                    Surface {
                        required property string modelData
                        required property int index
                        readonly property bool isTarget: index < 5 || index % 5 === 0

                        width: 140
                        height: 140
                        radius: 32
                        themed: isTarget && index > 0
                        color: index === 0 ? "transparent" : themed ? Theme.mainColor : Style.surface

                        Outline { themed: true; radius: width / 2; thickness: 7; anchors.margins: 14; visible: [6, 7, 9, 11, 13, 17, 18, 19].includes(parent.index) }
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
