import QtQuick
import Pelloquin.Gameplay

// A puzzle that one move mends: 9 - 4 = 5.
Item {
    width: rows.width * rows.scale
    height: rows.height * rows.scale
    enabled: false

    Column {
        id: rows
        anchors.centerIn: parent
        scale: 0.65
        spacing: 130

        SticksRow {
            DigitEntry { sample: "5" }
            PlusMinusEntry { sample: "+" }
            DigitEntry { sample: "4" }
        }
        SticksRow {
            EqualEntry { sample: "=" }
            DigitEntry { sample: "5" }
        }
    }
}
