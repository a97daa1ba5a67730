import QtQuick
import Pelloquin.Pages

StatsIntegerAnimation {
    property alias icon: face.icon
    property alias caption: face.caption

    width: face.width
    height: face.height

    StatFace { id: face; height: 330 }
}
