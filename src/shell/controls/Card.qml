import QtQuick
import Pelloquin.Shell

// A surface as tall as the rows stacked in it.
Surface {
    default property alias rows: column.data

    width: Style.contentWidth
    height: column.height + Style.gap / 2
    radius: Style.cardRadius * 0.75

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
    }
}
