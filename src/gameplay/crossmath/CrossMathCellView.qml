import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

CrossMathCell {
    id: cell

    cellValue: face.label
    outlineImage: face.frame
    fillImage: face.tint
    wrongColor: Style.alarm

    CrossMathTileFace { id: face; color: cell.loose ? Style.raised : Style.surface }
}
