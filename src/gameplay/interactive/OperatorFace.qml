import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of an operator, at any width. Division shows the sign that the player has chosen.
Surface {
    id: face

    required property int operation
    property bool lit: false

    component Sign: Label {
        anchors.fill: parent
        size: parent.width * 0.68
        color: face.lit ? Style.textOnTheme : Style.text
    }

    width: 230
    height: width
    radius: width / 2

    Surface { anchors.fill: parent; radius: parent.radius; themed: true; visible: face.lit }
    Sign {
        visible: text !== ""
        text: ({
            [MathOperation.Multiplication]: "×",
            [MathOperation.Subtraction]: "−",
            [MathOperation.Addition]: "+"
        })[face.operation] ?? ""
    }
    DivisionSymbolPicker {
        anchors.fill: parent
        visible: face.operation === MathOperation.Division

        Sign { text: "/"; size: parent.width * 0.5 }
        Sign { text: ":" }
        Sign { text: "÷" }
    }
}
