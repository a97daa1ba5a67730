pragma Singleton
import QtQuick

// The measures of the NumbersSum tutorial's board: a digit area four digits wide, with the targets of the
// rows to its left and those of the columns above it.
QtObject {
    readonly property real pitch: 250
    readonly property real digitSize: 246
    readonly property real inset: (pitch - digitSize) / 2
    readonly property real targetSize: 220
    // From the digit area's edge to a target's far side.
    readonly property real targetReach: 255
    readonly property real lineWidth: 5
}
