import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// One day of a calendar: a number to pick, a check once solved, greyed out while still to come.
DaySelection {
    id: cell

    readonly property bool isCompleted: dayStatus === DayStatus.Completed
    readonly property bool isAvailable: dayStatus === DayStatus.Available
    readonly property bool isUnavailable: dayStatus === DayStatus.Unavailable

    objectName: isUnavailable ? "" : "day-" + month + "-" + day
    width: 148
    height: 148

    // Takes the taps over the whole cell, also where it is blank.
    Rectangle { anchors.fill: parent; color: "transparent" }
    Item {
        id: mainData
        anchors.fill: parent
        visible: !cell.isUnavailable

        Surface {
            anchors.fill: parent
            radius: width / 2
            color: Style.raised
            visible: cell.selected && (cell.isCompleted || cell.isAvailable)
        }
        Outline {
            radius: width / 2
            thickness: 6
            themed: cell.selected
            color: cell.selected ? Theme.mainColor : Style.text
            visible: cell.isCompleted || (cell.isAvailable && cell.selected)
        }
        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 80
            themed: cell.selected
            color: cell.selected ? Theme.mainColor : Style.text
            visible: cell.isCompleted
        }
        Label {
            anchors.fill: parent
            text: cell.day
            size: 60
            weight: cell.isAvailable ? Font.Bold : Font.DemiBold
            themed: cell.selected && cell.isAvailable
            color: themed ? Theme.mainColor : cell.isAvailable ? Style.text : Style.greyedOut
            visible: !cell.isCompleted
        }
    }
}
