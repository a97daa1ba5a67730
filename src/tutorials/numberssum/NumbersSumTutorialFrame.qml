import QtQuick
import Pelloquin.Shell
import Pelloquin.Tutorials

// Points out one line of the tutorial's board: a row with its target, or, without a `row`, the targets of
// the columns. Its line takes the theme colour from the sequencer.
TutorialNumbersSumCellSelection {
    property int row: -1
    readonly property alias line: line
    readonly property real margin: 14

    objectName: "tutorialFrame"
    x: (row >= 0 ? -NumbersSumTutorialLayout.targetReach : 0) - margin
    y: (row >= 0 ? row * NumbersSumTutorialLayout.pitch : -NumbersSumTutorialLayout.targetReach) - margin
    width: (row >= 0 ? NumbersSumTutorialLayout.targetReach + 4 * NumbersSumTutorialLayout.pitch : 4 * NumbersSumTutorialLayout.pitch) + 2 * margin
    height: (row >= 0 ? NumbersSumTutorialLayout.pitch : NumbersSumTutorialLayout.targetSize) + 2 * margin
    visible: false

    Outline { id: line; radius: 64; thickness: 10 }
}
