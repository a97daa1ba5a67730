import QtQuick
import Pelloquin.Shell

ListScroller {
    id: list

    view: view

    ListView {
        id: view
        anchors.fill: parent
        clip: true
        model: list.count
        orientation: list.horizontal ? ListView.Horizontal : ListView.Vertical
        spacing: list.spacing
        reuseItems: true
        currentIndex: -1
        maximumFlickVelocity: 12000
        flickDeceleration: 6000
        interactive: list.horizontal ? contentWidth > width : contentHeight > height
        onContentXChanged: list.scrolled()
        onContentYChanged: list.scrolled()

        delegate: ListCell {
            scroller: list
            width: list.horizontal ? list.cellSize : list.width
            height: list.horizontal ? list.height : list.cellSize
        }
    }
}
