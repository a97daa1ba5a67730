import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// The look of a leaderboard's row. It stands inside the `PlayerView` that it shows.
Surface {
    id: row

    readonly property PlayerView view: parent as PlayerView
    readonly property alias positionText: position

    anchors { fill: parent; topMargin: 12; bottomMargin: 12 }

    Label { id: position; objectName: "position"; x: 20; width: 170; height: parent.height; text: row.view.player.position; color: Style.mutedText }
    Portrait { id: portrait; view: row.view; x: 210; anchors.verticalCenter: parent.verticalCenter }
    PlayerName {
        view: row.view
        anchors { left: portrait.right; right: score.left; margins: Style.gap; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: score
        objectName: "score"
        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        text: row.view.player.score
        weight: Font.Bold
    }
}
