import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

CrossMathPocket {
    width: Style.boardWidth
    height: 424
    parentRect: tiles
    minSpace: 16
    cellTemplate: CrossMathCellView {}

    Surface { anchors.fill: parent; color: Style.card }
    Outline { color: Style.raised; thickness: Style.hairline }
    Item { id: tiles; anchors { fill: parent; margins: 32 } }
}
