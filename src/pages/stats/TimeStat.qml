import QtQuick
import Pelloquin.Pages

StatsTimeAnimation {
    property alias icon: face.icon
    property alias caption: face.caption

    width: face.width
    height: face.height
    format: qsTrId("stats.timeFormat")

    StatFace { id: face; height: 330 }
}
