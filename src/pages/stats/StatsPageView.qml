import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

StatsPage {
    id: page

    pageName: PageName.Stats

    PageBody {
        title: qsTrId("stats.title")
        headerItems: HeaderButton { objectName: "resetStats"; targetPopup: Popup.ResetStats; icon: "restart_alt" }

        TabBar {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            sendInstantEvent: true
            switchEvent: Call { target: page; handler: "NewPageSelected" }

            Tab { objectName: "easyTab"; text: qsTrId("difficulty.easy") }
            Tab { objectName: "mediumTab"; text: qsTrId("difficulty.medium") }
            Tab { objectName: "hardTab"; text: qsTrId("difficulty.hard") }
            Tab { objectName: "expertTab"; text: qsTrId("difficulty.expert") }
        }
        Grid {
            anchors { top: tabs.bottom; topMargin: Style.gap; left: tabs.left }
            columns: 2
            spacing: 32

            CountStat { objectName: "solvedPuzzles"; icon: "check_circle"; caption: qsTrId("stats.solved") }
            CountStat { objectName: "hints"; icon: "lightbulb"; caption: qsTrId("stats.hints") }
            TimeStat { objectName: "averageTime"; icon: "timer"; caption: qsTrId("stats.averageTime") }
            TimeStat { objectName: "bestTime"; icon: "bolt"; caption: qsTrId("stats.bestTime") }
            PercentStat { objectName: "accuracy"; icon: "track_changes"; caption: qsTrId("stats.accuracy") }
            PercentStat { objectName: "bestAccuracy"; icon: "star"; caption: qsTrId("stats.bestAccuracy") }
            CountStat { objectName: "winStreak"; icon: "local_fire_department"; caption: qsTrId("stats.winStreak") }
            CountStat { objectName: "bestWinStreak"; icon: "emoji_events"; caption: qsTrId("stats.bestWinStreak") }
            CountStat { objectName: "onlineGames"; icon: "people"; caption: qsTrId("stats.onlineGames") }
        }
    }
}
