import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// A board on its way to 25 × 7 + 9.
Column {
    spacing: 36

    Label { width: tiles.width; height: 150; text: "184"; size: Style.heroSize; weight: Font.ExtraBold; themed: true }
    Grid {
        id: tiles
        columns: 3
        columnSpacing: 36
        rowSpacing: 20

        Repeater {
            model: ["40", "25", "12", "9", "7", "3"]

            HexagonFace { width: 210; text: modelData; lit: text === "25" }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 44

        OperatorFace { width: 140; operation: MathOperation.Division }
        OperatorFace { width: 140; operation: MathOperation.Multiplication; lit: true }
        OperatorFace { width: 140; operation: MathOperation.Subtraction }
        OperatorFace { width: 140; operation: MathOperation.Addition }
    }
}
