import QtQuick
import Pelloquin.Shell

// A coin with a number beside it.
Row {
    property alias text: amount.text
    property alias size: amount.size

    spacing: size * 0.36

    Coin { width: amount.size * 1.25; anchors.verticalCenter: parent.verticalCenter }
    Label { id: amount; weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
}
