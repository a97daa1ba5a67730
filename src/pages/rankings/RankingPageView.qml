import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

RankingPage {
    pageName: PageName.Rankings

    PageBody {
        title: qsTrId("rankings.title")

        TabBar {
            anchors.horizontalCenter: parent.horizontalCenter

            Tab { objectName: "dailyTab"; text: qsTrId("rankings.daily") }
            Tab { objectName: "weeklyTab"; text: qsTrId("rankings.weekly") }
            Tab { objectName: "globalTab"; text: qsTrId("rankings.global") }
        }
        RankingPanel { rankingName: RankingStatisticsName.Daily }
        RankingPanel { rankingName: RankingStatisticsName.Weekly }
        RankingPanel { rankingName: RankingStatisticsName.Global }
    }
}
