import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// Presents the maker's other game.
FullScreenPage {
    objectName: "gridlorePage"
    pageName: FullPage.Gridlore
    closeButton: close

    PageBody {
        hasBackArrow: false
        headerItems: CustomClickAnimation {
            id: close
            objectName: "closeOverlay"
            anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }

            IconFace { name: "close" }
        }

        Column {
            anchors { centerIn: parent; verticalCenterOffset: -Style.headerHeight / 2 }
            width: Style.contentWidth
            spacing: Style.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 720; height: 720; art: "gridlore" }
            Label { width: parent.width; topPadding: Style.gap; text: qsTrId("gridlore.alsoByUs"); themed: true }
            Label { width: parent.width; text: qsTrId("gridlore.name"); size: Style.heroSize; weight: Font.ExtraBold }
            Paragraph { text: qsTrId("gridlore.pitch") }
        }
    }
}
