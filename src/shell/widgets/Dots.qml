import QtQuick
import Pelloquin.Shell

ScrollDots {
    id: dots

    implicitWidth: row.width
    implicitHeight: row.height

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 30

        Repeater {
            model: dots.count

            Surface {
                required property int index

                objectName: "Index_" + index
                width: 26
                height: 26
                color: Style.line

                Surface { objectName: "selectedDot"; anchors.fill: parent; themed: true; visible: parent.index === dots.currentIndex }
            }
        }
    }
}
