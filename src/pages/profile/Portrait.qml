import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// A player's avatar, with the flag of their country at its foot.
Item {
    required property PlayerView view

    width: 150
    height: width

    Picture { anchors.fill: parent; art: parent.view.player.avatar }
    Image {
        objectName: "flag"
        anchors { right: parent.right; rightMargin: -parent.width * 0.1; bottom: parent.bottom }
        width: parent.width * 0.42
        height: width * 0.75
        source: parent.view.player.flag
        sourceSize.width: 80
        mipmap: true
        visible: parent.view.player.flag !== ""
    }
}
