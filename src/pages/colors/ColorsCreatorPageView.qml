import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

ColorsCreatorPage {
    id: page

    pageName: PageName.ColorsCreator
    colorPicker: picker
    saveButton: save
    colorPreview: preview

    PageBody {
        title: qsTrId("colorsCreator.title")

        ColorPicker {
            id: picker

            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            height: parent.height
            colorJoystick: joystick
            gradient: palette
            paletteRect: paletteArea
            hue: hueSlider
            r: red
            g: green
            b: blue
            h: hueRow
            s: saturation
            v: value
            a: alpha
            hex: hexField
            compareLook: [themeLook, newLook]
            transparencyLook: seeThrough
            mode: modeLabel
            colorsPreview: preview

            Column {
                width: parent.width
                spacing: Style.gap

                ColorPreviewView { id: preview; width: parent.width; height: 620 }

                Item {
                    width: parent.width
                    height: 700

                    Item {
                        id: paletteArea
                        objectName: "palette"
                        width: 700
                        height: 700

                        TextureImage { id: palette; anchors.fill: parent; radius: 40 }
                        PaletteGradient { anchors.fill: parent; colorJoystick: joystick }
                        ColorJoystick {
                            id: joystick
                            objectName: "paletteHandle"
                            anchorPoint: Qt.point(0, 0)
                            width: 88
                            height: 88
                            center: handleCenter
                            paletteRect: paletteArea
                            colorPicker: picker

                            Rectangle { anchors.fill: parent; radius: width / 2; color: Style.text; border { color: Style.ground; width: 3 } }
                            Rectangle { id: handleCenter; anchors { fill: parent; margins: 12 } radius: width / 2 }
                        }
                    }
                    RainbowGenerator {
                        id: rainbow
                        anchors { left: paletteArea.right; leftMargin: Style.gap }
                        width: 110
                        height: parent.height
                        radius: 40

                        PlainSliderFace { id: hueSlider; objectName: "hueSlider"; anchors.fill: parent; vertical: true; valueChanged: Call { target: picker; handler: "OnHueChanged" } }
                    }
                    Column {
                        anchors { left: rainbow.right; leftMargin: Style.gap; right: parent.right }
                        spacing: 24

                        Surface {
                            id: themeLook
                            objectName: "themeLook"
                            width: parent.width
                            height: (700 - 2 * parent.spacing - parent.width) / 2
                            radius: 40
                            themed: true

                            SwatchCaption { text: qsTrId("colorsCreator.current") }
                        }
                        Surface {
                            id: newLook
                            objectName: "newLook"
                            width: parent.width
                            height: themeLook.height
                            radius: 40

                            SwatchCaption { text: qsTrId("colorsCreator.new") }
                        }
                        Item {
                            width: parent.width
                            height: width

                            Picture { anchors.fill: parent; art: "colors/checker" }
                            Surface { id: seeThrough; objectName: "transparencyLook"; anchors.fill: parent; radius: width * 0.15 }
                        }
                    }
                }

                Row {
                    width: parent.width
                    height: 150
                    spacing: Style.gap

                    TextField { id: hexField; objectName: "hexField"; width: parent.width - modeButton.width - parent.spacing; height: 150; maximumLength: 12 }
                    CustomClickAnimation {
                        id: modeButton
                        objectName: "colorModeButton"
                        width: 330
                        height: 150
                        clickEvent: Call { target: picker; handler: "SwitchMode" }

                        Item {
                            anchors.fill: parent

                            Outline { radius: height / 2; color: Style.greyedOut; thickness: 6 }
                            Label { id: modeLabel; anchors.centerIn: parent; size: Style.bodySize; weight: Font.Bold }
                        }
                    }
                }

                Column {
                    width: parent.width
                    visible: picker.colorMode === ColorMode.Rgb

                    ColorSliderRow { id: red; letter: "R"; fieldName: "redField"; maxValue: 255; colorPicker: picker }
                    ColorSliderRow { id: green; letter: "G"; fieldName: "greenField"; maxValue: 255; colorPicker: picker }
                    ColorSliderRow { id: blue; letter: "B"; fieldName: "blueField"; maxValue: 255; colorPicker: picker }
                }
                Column {
                    width: parent.width
                    visible: picker.colorMode === ColorMode.Hsv

                    ColorSliderRow { id: hueRow; letter: "H"; fieldName: "hueField"; maxValue: 360; colorPicker: picker }
                    ColorSliderRow { id: saturation; letter: "S"; fieldName: "saturationField"; maxValue: 100; colorPicker: picker }
                    ColorSliderRow { id: value; letter: "V"; fieldName: "valueField"; maxValue: 100; colorPicker: picker }
                }
                ColorSliderRow { id: alpha; letter: "A"; fieldName: "alphaField"; maxValue: 100; colorPicker: picker }
            }
        }

        PrimaryButton {
            id: save
            objectName: "saveColor"
            anchors { bottom: parent.bottom; bottomMargin: 120; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            text: qsTrId("colorsCreator.save")
        }
    }
}
