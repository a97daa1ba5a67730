import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

RankingDisplay {
    anchors { fill: parent; leftMargin: 120; rightMargin: 120; topMargin: Style.touchSize + 24; bottomMargin: 96 }
    loadingScreen: loading
    dataScreen: board
    scroller: list
    playerPosition: own
    aloneScreen: alone

    LoadingBall { id: loading; anchors.centerIn: parent; scale: 1.5 }
    Node {
        id: board
        anchors.fill: parent
        visible: false

        Item {
            id: podium
            width: parent.width
            height: 860

            PodiumPlace { rank: 1; maxHeight: 390; medal: Style.coin; anchors.horizontalCenter: parent.horizontalCenter }
            PodiumPlace { rank: 2; maxHeight: 310; medal: Style.silver }
            PodiumPlace { rank: 3; maxHeight: 240; medal: Style.bronze; anchors.right: parent.right }
        }
        VirtualList {
            id: list
            anchors { top: podium.bottom; bottom: own.top; margins: 24 }
            width: parent.width
            cellSize: 241
            cellTemplate: PlayerView { objectName: "rankingRow"; anchors.fill: parent; RankingRowFace {} }

            ResetScrollOnDisable { scrollContent: list }
        }
        Column {
            id: alone
            objectName: "rankingAlone"
            anchors { top: podium.bottom; topMargin: Style.padding; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            spacing: Style.gap / 2
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "group_add"; size: 120; color: Style.mutedText }
            Paragraph { text: qsTrId("rankings.alone"); horizontalAlignment: Text.AlignHCenter }
        }
        CurrentPlayerPosition {
            id: own
            objectName: "ownRow"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 241
            positionText: face.positionText
            loadingAnimation: waiting

            RankingRowFace { id: face; Outline { themed: true; thickness: 6 } }
            LoadingBall { id: waiting; x: -24; anchors.verticalCenter: parent.verticalCenter; scale: 0.55 }
        }
    }
}
