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

    // A calendar has hundreds of days, so a day is as few items as it can be: the ring is made only for the
    // days that show one, and the check and the number are one text.
    Loader {
        anchors.fill: parent
        active: cell.isCompleted || cell.selected
        sourceComponent: Item {
            Surface { anchors.fill: parent; radius: width / 2; color: Style.raised; visible: cell.selected }
            Outline {
                radius: width / 2
                thickness: 6
                themed: cell.selected
                color: cell.selected ? Theme.mainColor : Style.text
            }
        }
    }
    Label {
        anchors.fill: parent
        visible: !cell.isUnavailable
        text: cell.isCompleted ? "check" : cell.day
        font.family: cell.isCompleted ? "Material Icons" : Style.fontFamily
        size: cell.isCompleted ? 80 : 60
        weight: cell.isCompleted ? Font.Normal : cell.isAvailable ? Font.Bold : Font.DemiBold
        fontSizeMode: Text.FixedSize
        themed: cell.selected
        color: themed ? Theme.mainColor : cell.isCompleted || cell.isAvailable ? Style.text : Style.greyedOut
    }
}
