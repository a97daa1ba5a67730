import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// One month of the carousel: its trophy, its name and its days, Sunday first. A whole year of days is hundreds
// of items, so only the month that the carousel shows and its neighbours have theirs built.
MonthCellView {
    id: month

    required property int number
    required property SnapCarousel carousel
    readonly property bool isNear: Math.abs(carousel.currentIndex + 1 - number) <= 1

    objectName: "month" + number
    width: carousel.width
    height: carousel.height
    trophyEffect: glow

    Surface {
        anchors.fill: parent
        radius: Style.cardRadius * 0.75

        Item {
            id: trophyPlace
            anchors { top: parent.top; topMargin: 72; horizontalCenter: parent.horizontalCenter }
            width: 240
            height: 240

            Rectangle {
                id: glow
                anchors.centerIn: parent
                width: parent.width * 1.2
                height: width
                radius: width / 2
                readonly property string tag: Theme.tag
                color: Qt.alpha(Theme.mainColor, month.trophyWon ? 0.22 : 0.08)
                visible: false
            }
            Picture { anchors.fill: parent; art: month.trophy; visible: month.trophyWon }
            Picture { anchors.fill: parent; art: month.trophy; color: Style.greyedOut; visible: !month.trophyWon }
        }
        Label {
            id: title
            objectName: "monthTitle"
            anchors { top: trophyPlace.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 2 * 200
            text: month.dateText
            size: Style.headingSize
            weight: Font.Bold
        }
        Label {
            objectName: "monthProgress"
            anchors { top: title.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
            text: month.progress
            size: Style.captionSize
            color: Style.mutedText
        }
        Grid {
            id: weekdays
            anchors { bottom: calendar.top; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            columns: 7
            columnSpacing: days.columnSpacing

            Repeater {
                model: [qsTrId("daily.sunday"), qsTrId("daily.monday"), qsTrId("daily.tuesday"), qsTrId("daily.wednesday"),
                        qsTrId("daily.thursday"), qsTrId("daily.friday"), qsTrId("daily.saturday")]

                Label { width: 148; height: 72; text: modelData; size: Style.captionSize; color: Style.mutedText }
            }
        }
        Calendar {
            id: calendar
            anchors { bottom: parent.bottom; bottomMargin: 56; horizontalCenter: parent.horizontalCenter }
            width: days.width
            height: days.height

            Grid {
                id: days
                columns: 7
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: month.isNear ? 42 : 0
                    onCountChanged: calendar.DaysChanged()

                    DayCell {}
                }
            }
        }
    }
}
