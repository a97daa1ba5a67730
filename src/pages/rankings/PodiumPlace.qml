import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

TopPlayerPosition {
    id: place

    required property int rank
    required property color medal

    objectName: "place" + rank
    width: (Style.contentWidth - 48) / 3
    height: parent.height
    blockRect: block
    dataContainerCanvas: winner

    Surface {
        id: block
        anchors.bottom: parent.bottom
        width: parent.width

        Label { width: parent.width; height: 190; text: place.rank; size: Style.titleSize; weight: Font.ExtraBold; color: winner.visible ? place.medal : Style.greyedOut }
    }
    Column {
        id: winner
        anchors { bottom: block.top; bottomMargin: 24 }
        width: parent.width
        spacing: 6

        Portrait {
            view: place
            anchors.horizontalCenter: parent.horizontalCenter
            width: 210

            Outline { z: -1; anchors.margins: -14; radius: width / 2; color: place.medal }
        }
        PlayerName { view: place; width: parent.width; topPadding: 26; size: Style.captionSize }
        Label { objectName: "score"; width: parent.width; text: place.player.score; weight: Font.Bold; themed: true }
    }
}
