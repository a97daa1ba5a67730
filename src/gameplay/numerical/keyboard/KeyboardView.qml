import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

Keyboard {
    id: keyboard

    // It slides in at the edge that its anchor preset names, and is cut off there.
    component SlidingImage: Node {
        property alias icon: icon.name
        property alias iconColor: icon.color
        property alias themed: disc.themed

        width: 180
        height: 180

        Surface { id: disc; anchors.fill: parent; radius: width / 2; color: themed ? Theme.mainColor : Style.raised }
        Icon { id: icon; anchors.centerIn: parent; size: 84 }
    }

    width: Style.boardWidth
    height: keys.y + keys.height
    userInput: answer
    defaultText: placeholder
    mistakeLook: mistake
    deleteKey: clear
    checkKey: check

    Surface {
        id: field
        width: parent.width
        height: 220
        radius: height / 2
        color: Style.card

        Outline { radius: field.radius; thickness: Style.hairline }
        Node {
            id: mistake
            objectName: "mistake"
            width: field.width
            height: field.height
            opacity: 0

            Surface { anchors.fill: parent; radius: field.radius; color: Qt.alpha(Style.alarm, 0.25) }
            Outline { radius: field.radius; color: Style.alarm }
        }
        Label { id: answer; objectName: "answer"; anchors.centerIn: parent; size: 124; weight: Font.Bold; font.letterSpacing: 8 }
        Label {
            id: placeholder
            objectName: "answerPlaceholder"
            anchors.centerIn: parent
            width: 860
            text: qsTrId("numerical.placeholder")
            weight: Font.Medium
            color: Style.mutedText
        }
        DeleteKey {
            id: clear
            objectName: "deleteKey"
            x: 20
            width: clearImage.width
            height: parent.height
            clip: true
            imageRect: clearImage

            SlidingImage { id: clearImage; anchorPreset: AnchorPresets.MiddleLeft; icon: "cancel" }
        }
        CheckKey {
            id: check
            objectName: "checkKey"
            x: parent.width - width - clear.x
            width: checkImage.width
            height: parent.height
            clip: true
            imageRect: checkImage

            SlidingImage { id: checkImage; anchorPreset: AnchorPresets.MiddleRight; icon: "check"; iconColor: Style.textOnTheme; themed: true }
        }
    }
    Grid {
        id: keys
        y: field.height + 36
        columns: 5
        spacing: 20

        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]

            Key {
                id: key

                required property int modelData

                objectName: "key" + modelData
                width: (keyboard.width + keys.spacing) / keys.columns - keys.spacing
                height: Style.buttonHeight
                soundName: SoundName.Key
                hasVibrations: true
                label: digit

                Surface { anchors.fill: parent; color: Style.raised }
                Label { id: digit; anchors.centerIn: parent; text: key.modelData; size: 88; weight: Font.Bold }
            }
        }
    }
}
