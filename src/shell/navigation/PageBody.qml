import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The frame of a page: black ground, a header, and a centred column inside the safe area for the content.
Rectangle {
    id: body

    default property alias content: content.data
    property alias title: title.text
    property alias hasBackArrow: backArrow.visible
    // The back arrow counts what waits at every entry. A page that the player is busy with, or whose way back
    // leads to no entry, leaves the count out, for there it means nothing.
    property bool hasBackArrowBadge: true
    // What else stands in the header, in the header's coordinates.
    property alias headerItems: header.data

    anchors.fill: parent
    color: Style.ground

    SafeArea {
        Item {
            id: header

            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: Style.columnWidth
            height: Style.headerHeight - y

            BackArrow {
                id: backArrow
                objectName: "backArrow"
                x: 56
                anchors.verticalCenter: parent.verticalCenter

                IconFace { name: "arrow_back" }
                Repeater {
                    model: body.hasBackArrowBadge ? 1 : 0

                    Badge { badgeName: BadgeName.BackArrow; badgePlace: BadgePlace.BackArrow }
                }
            }
            Label { id: title; objectName: "pageTitle"; anchors.centerIn: parent; width: 640; size: Style.headingSize; weight: Font.Bold }
        }
        Item {
            id: content
            anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Style.columnWidth
        }
    }
}
