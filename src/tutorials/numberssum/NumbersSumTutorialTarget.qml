import QtQuick
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// A target of the tutorial's board: of a row when it has a `row`, otherwise of a `column`.
BaseTutorialNumbersSumMainCell {
    id: target

    property int row: -1
    property int column: -1
    readonly property real slot: (row >= 0 ? row : column) * NumbersSumTutorialLayout.pitch
                                 + (NumbersSumTutorialLayout.pitch - NumbersSumTutorialLayout.targetSize) / 2

    objectName: "tutorialTarget"
    x: row >= 0 ? -NumbersSumTutorialLayout.targetReach : slot
    y: row >= 0 ? slot : -NumbersSumTutorialLayout.targetReach
    width: NumbersSumTutorialLayout.targetSize
    height: width

    SumTargetFace { anchors.fill: parent; text: target.number; cellState: target.cellState }
}
