import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// A half-played board, for Home's card. It is solved by keeping 3 and 9, 8 and 6, and 2 and 4.
Item {
    id: sample

    readonly property int gap: 5

    component Digit: SumDigitFace { width: 190; height: 190 }
    component Target: SumTargetFace { width: 190; height: 190 }

    width: rowTargets.width + 20 + digits.width
    height: width

    Row {
        anchors.right: parent.right
        spacing: sample.gap

        Target { text: "11" }
        Target { text: "8" }
        Target { text: "13" }
    }
    Column {
        id: rowTargets
        anchors.bottom: parent.bottom
        spacing: sample.gap

        Target { text: "12"; cellState: NumbersSumMainCellState.Correct }
        Target { text: "14" }
        Target { text: "6" }
    }
    SumGridFace { anchors.fill: digits; columns: 3; rows: 3; spacing: sample.gap; color: Style.raised }
    Grid {
        id: digits
        anchors { right: parent.right; bottom: parent.bottom }
        columns: 3
        spacing: sample.gap

        Digit { text: "3"; kept: 1 }
        Digit { text: "7"; erased: 1 }
        Digit { text: "9"; kept: 1 }
        Digit { text: "8"; kept: 1 }
        Digit { text: "6" }
        Digit { text: "1" }
        Digit { text: "5" }
        Digit { text: "2" }
        Digit { text: "4" }
    }
}
