import QtQuick
import Pelloquin.Gameplay

// The look of a match, standing with its head up in the middle of its parent.
Item {
    readonly property alias head: head
    readonly property alias body: body
    readonly property alias shade: shade

    anchors.centerIn: parent
    width: MatchStyle.thickness
    height: MatchStyle.length

    Rectangle { id: shade; anchors { fill: parent; topMargin: 30 } radius: 9; color: MatchStyle.woodShade }
    Rectangle { id: body; anchors { fill: shade; rightMargin: 11 } radius: 9; color: MatchStyle.wood }
    Rectangle {
        id: head
        anchors.horizontalCenter: parent.horizontalCenter
        y: -2
        width: 50
        height: width
        radius: width / 2
        color: MatchStyle.head
        transform: Scale { yScale: 1.4 }

        Rectangle { x: 11; y: 11; width: 10; height: 14; radius: 5; color: "white"; opacity: 0.3 }
    }
}
