import QtQuick

// The round buttons at the foot of a mode.
Row {
    anchors { bottom: parent.bottom; bottomMargin: 90; horizontalCenter: parent.horizontalCenter }
    spacing: 12
}
