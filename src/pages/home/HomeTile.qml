import QtQuick
import Pelloquin.Shell

// A square button under Play that leads to a page, with that page's badge.
NavigationButton {
    id: tile

    property alias icon: icon.name
    property alias text: label.text
    required property int badgeName

    width: 270
    height: 320

    Surface { anchors.fill: parent }
    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 60; size: 112; themed: true }
    Label { id: label; x: 12; y: 216; width: parent.width - 2 * x; size: 44 }
    Badge { objectName: "tileBadge"; y: -20; badgeName: tile.badgeName; badgePlace: BadgePlace.HomePage }
}
