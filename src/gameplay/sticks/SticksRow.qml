import QtQuick

// One line of an equation, centred in a column of them.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 130
}
