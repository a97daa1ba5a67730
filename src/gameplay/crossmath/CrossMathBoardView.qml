import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

CrossMathBoard {
    clip: true
    distanceBetweenCells: 8
    cellTemplate: CrossMathCellView {}
    cellContainerTemplate: CrossMathCellContainer {
        id: slot

        mainImage: face
        outline: selection

        CrossMathSlotFace {
            id: face

            // It would show around the corners of a tile that rests on it.
            visible: slot.children.length === 1

            Outline { id: selection; radius: face.radius; thickness: 12; themed: true; visible: false }
        }
    }
}
