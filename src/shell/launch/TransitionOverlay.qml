import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

TransitionManager {
    anchorPreset: AnchorPresets.StretchAll
    loadingSquares: squares

    Row {
        id: squares
        objectName: "loadingSquares"
        anchors { centerIn: parent; verticalCenterOffset: 520 }
        spacing: 28
        visible: false

        Repeater {
            model: 4

            Surface {
                id: square

                required property int index

                width: 56
                height: 56
                radius: 16
                themed: true
                opacity: 0.3

                SequentialAnimation on opacity {
                    running: square.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: 0.3; duration: square.index * 120 }
                    NumberAnimation { to: 1; duration: 200 }
                    NumberAnimation { to: 0.3; duration: 560 - square.index * 120 }
                }
            }
        }
    }
}
