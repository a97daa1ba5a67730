import QtQuick
import Pelloquin.Shell

SideMenu {
    Logo { anchors.horizontalCenter: parent.horizontalCenter; scale: 0.7; bottomPadding: Style.gap }

    MenuEntry { objectName: "menuColors"; targetPage: PageName.Colors; icon: "palette"; text: qsTrId("colors.title") }
    MenuEntry { objectName: "menuInstructions"; targetPage: PageName.Instructions; icon: "help_outline"; text: qsTrId("instructions.title") }
    MenuEntry { objectName: "menuSettings"; targetPage: PageName.Settings; icon: "settings"; text: qsTrId("settings.title") }
    FullScreenButton {
        objectName: "menuMoreGames"
        width: parent.width
        pageName: FullPage.Gridlore

        RowFace { icon: "extension"; text: qsTrId("menu.moreGames") }
    }
}
