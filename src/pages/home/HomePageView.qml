import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

PageData {
    id: page

    required property NavigationManager navigation

    pageName: PageName.Home
    canResetBreadcrumbs: true
    swipeAllowed: false

    PageBody {
        title: qsTrId("game.name")
        hasBackArrow: false
        headerItems: [
            CustomClickAnimation {
                objectName: "menuButton"
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                clickEvent: Call { target: page.navigation; handler: "Button_OpenSideNav" }

                IconFace { name: "menu" }
                Badge { objectName: "menuBadge"; badgeName: BadgeName.Hamburger; badgePlace: BadgePlace.Hamburger }
            }
        ]
    }
}
