import QtQuick
import Pelloquin.Shell

// The look of a tutorial sign, as its first child: a round frame around the symbol, as on the play page.
Surface {
    property alias symbol: symbol.text

    width: 230
    height: width
    radius: width / 2

    Label { id: symbol; anchors.fill: parent; size: parent.width * 0.68 }
}
