import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The game's mark above its name.
Column {
    spacing: 56

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 16

        Repeater {
            model: ["add", "remove", "close", "drag_handle"]

            Surface {
                id: square

                required property string modelData
                required property int index

                width: 150
                height: 150
                radius: 40
                themed: index === 3

                Icon { anchors.centerIn: parent; name: square.modelData; color: square.themed ? Style.textOnTheme : Style.text }
            }
        }
    }
    Label { text: qsTrId("game.name"); size: Style.heroSize; weight: Font.ExtraBold }
}
