pragma Singleton
import QtQuick

// The measures and colours of a match.
QtObject {
    readonly property int length: 236
    readonly property int thickness: 34
    // The side of the square that four matches make.
    readonly property int pitch: 276

    readonly property color head: "#BF321D"
    readonly property color wood: "#EDC587"
    readonly property color woodShade: "#CFA05A"
    readonly property color lockedHead: "#7C7C7E"
    readonly property color lockedWood: "#C9B99F"
    readonly property color lockedWoodShade: "#A8977C"
}
