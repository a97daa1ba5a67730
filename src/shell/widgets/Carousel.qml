import QtQuick
import Pelloquin.Shell

// A snapping carousel whose children are its pages. Each should be as large as the carousel.
SnapCarousel {
    id: carousel

    default property alias pages: pages.children
    property alias spacing: view.spacing

    count: pages.count
    onCurrentIndexChanged: view.currentIndex = currentIndex
    onJumped: view.positionViewAtIndex(currentIndex, ListView.Beginning)

    ListView {
        id: view
        anchors.fill: parent
        clip: true
        model: ObjectModel { id: pages }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        highlightMoveVelocity: -1
        maximumFlickVelocity: 12000
        flickDeceleration: 12000
        // Keeps every page in the scene, where its owner can find it and the theme can reach it.
        displayMarginBeginning: 100000
        displayMarginEnd: 100000
        onCurrentIndexChanged: carousel.currentIndex = currentIndex
    }
}
