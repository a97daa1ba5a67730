import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

LoadingAnimation {
    width: 260
    height: 60
    ballBlinking1: ball

    Row {
        anchors.centerIn: parent
        spacing: 30

        Repeater { model: 5; Surface { width: 20; height: 20; color: Style.line } }
    }
    Node {
        id: ball
        objectName: "loadingBall"
        width: 32
        height: 32

        Surface { anchors.fill: parent; themed: true }
    }
}
