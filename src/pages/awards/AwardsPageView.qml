import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

AwardsPage {
    pageName: PageName.Awards
    content: rows
    rowTemplate: Row {}
    trophyTemplate: TrophyView {}
    dataWidth: 360

    PageBody {
        title: qsTrId("awards.title")

        // Four rows of three fit the height of every screen.
        Column {
            id: rows
            anchors { top: parent.top; topMargin: 48; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            spacing: 72
        }
    }
}
