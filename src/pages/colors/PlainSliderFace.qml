import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// A slider as a thin track with a round knob, or a bar across a vertical strip.
PlainSlider {
    id: slider

    knobSize: vertical ? 44 : 84

    Rectangle {
        anchors.centerIn: parent
        width: slider.vertical ? 0 : parent.width - slider.knobSize / 2
        height: 20
        radius: 10
        color: Style.raised
        visible: !slider.vertical
    }
    Rectangle {
        objectName: "knob"
        x: slider.vertical ? -12 : slider.value * (slider.width - width)
        y: slider.vertical ? (1 - slider.value) * (slider.height - height) : (slider.height - height) / 2
        width: slider.vertical ? slider.width + 24 : slider.knobSize
        height: slider.knobSize
        radius: slider.vertical ? 16 : height / 2
        color: slider.vertical ? "transparent" : Style.text
        border { color: Style.text; width: slider.vertical ? 10 : 0 }
    }
}
