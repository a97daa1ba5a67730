import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// A player's name, cut short where it does not fit.
Label {
    required property PlayerView view

    objectName: "playerName"
    text: view.player.username
    fontSizeMode: Text.FixedSize
    elide: Text.ElideRight
    maximumLineCount: 1
}
