import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Services

// Presents the maker's other game.
FullScreenPage {
    id: page

    required property ExternalLinksManager links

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
            Paragraph { text: qsTrId("gridlore.pitch"); bottomPadding: Style.padding }
            PrimaryButton {
                objectName: "tryGridlore"
                text: qsTrId("gridlore.try")
                clickEvent: Call { target: page.links; handler: "Button_TryGridlore" }
            }
        }
    }
}
