import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// Four rows in which the left slot turns into the right one.
Item {
    anchors.centerIn: parent

    GridFigure { id: table; rows: 4; columns: 2; slotWidth: 420; slotHeight: 250; columnSpacing: 260 }
    Column {
        anchors.centerIn: parent
        spacing: table.spacing

        Repeater {
            model: table.rows

            Icon { height: table.slotHeight; name: "arrow_forward"; size: 112; color: Style.mutedText }
        }
    }
}
