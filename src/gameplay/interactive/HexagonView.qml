import QtQuick
import Pelloquin.Engine
import Pelloquin.Gameplay

Hexagon {
    id: hexagon

    objectName: "hexagon"
    width: face.width
    height: face.height
    imageRect: image
    pressedScale: 0.85

    Node {
        id: image
        anchorPreset: AnchorPresets.StretchAll

        HexagonFace { id: face; text: hexagon.text; lit: hexagon.isLit }
    }
}
