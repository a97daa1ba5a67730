import QtQuick
import Pelloquin.Shell

DivisionSymbolSelection {
    id: tile

    objectName: "sign" + selectionSymbol
    width: 280
    height: 280
    mainImage: frame

    Surface { anchors.fill: parent; color: Style.raised }
    Outline { id: frame; thickness: 10 }
    Label { anchors.centerIn: parent; text: tile.selectionSymbol; size: Style.heroSize }
}
