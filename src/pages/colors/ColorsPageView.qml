import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

ColorsPage {
    pageName: PageName.Colors
    swatches: grid
    swatchTemplate: ColorEntry {
        width: 240
        height: 240
        colorImage: disc
        selectionImage: tick

        Surface { id: disc; anchors { fill: parent; margins: 24 } radius: width / 2 }
        Icon { id: tick; anchors.centerIn: parent; name: "check"; color: Style.textOnTheme }
    }

    PageBody {
        title: qsTrId("colors.title")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: Style.gap / 2

            SectionTitle { text: qsTrId("colors.system") }
            Card {
                Grid { id: grid; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: 32; padding: Style.gap }
            }
        }
    }
}
