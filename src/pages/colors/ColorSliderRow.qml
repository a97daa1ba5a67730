import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// A channel's letter, its slider and its field.
ColorSlider {
    id: row

    property alias letter: letter.text
    property alias fieldName: field.objectName

    width: parent.width
    height: 150
    slider: track
    inputField: field

    Label { id: letter; width: 90; anchors.verticalCenter: parent.verticalCenter; size: Style.bodySize; weight: Font.Bold; color: Style.mutedText }
    PlainSliderFace {
        id: track
        objectName: row.fieldName + "Slider"
        anchors { left: letter.right; leftMargin: 24; right: field.left; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        height: 120
        valueChanged: Call { target: row; handler: "OnValueChanged" }
    }
    TextField {
        id: field
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 250
        height: 130
        maximumLength: 12
        input.inputMethodHints: Qt.ImhDigitsOnly
    }
}
