import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

StatsPercentAnimation {
    id: stat

    property alias icon: face.icon
    property alias caption: face.caption

    width: face.width
    height: face.height

    StatFace { id: face }
    ProgressBar { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap } fill: stat.currentValue / 100 }
}
