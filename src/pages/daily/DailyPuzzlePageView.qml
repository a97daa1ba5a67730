import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

DailyPuzzlePage {
    id: page

    readonly property var monthNames: [qsTrId("month.january"), qsTrId("month.february"), qsTrId("month.march"),
        qsTrId("month.april"), qsTrId("month.may"), qsTrId("month.june"), qsTrId("month.july"),
        qsTrId("month.august"), qsTrId("month.september"), qsTrId("month.october"), qsTrId("month.november"),
        qsTrId("month.december")]
    readonly property var dateParts: date.parts

    pageName: PageName.DailyPuzzle
    availableDifficulties: [PuzzleDifficulty.Easy, PuzzleDifficulty.Medium, PuzzleDifficulty.Hard]
    oddDayCategories: [PuzzleCategory.CrossMath, PuzzleCategory.NumbersSum, PuzzleCategory.InteractiveCalculation]
    evenDayCategories: [PuzzleCategory.InteractiveCalculation, PuzzleCategory.CrossMath, PuzzleCategory.NumbersSum]
    monthlyDataSo: [
        MonthlyPuzzleDataSo { month: 1; monthString: page.monthNames[0]; trophy: "trophies/january" },
        MonthlyPuzzleDataSo { month: 2; monthString: page.monthNames[1]; trophy: "trophies/february" },
        MonthlyPuzzleDataSo { month: 3; monthString: page.monthNames[2]; trophy: "trophies/march" },
        MonthlyPuzzleDataSo { month: 4; monthString: page.monthNames[3]; trophy: "trophies/april" },
        MonthlyPuzzleDataSo { month: 5; monthString: page.monthNames[4]; trophy: "trophies/may" },
        MonthlyPuzzleDataSo { month: 6; monthString: page.monthNames[5]; trophy: "trophies/june" },
        MonthlyPuzzleDataSo { month: 7; monthString: page.monthNames[6]; trophy: "trophies/july" },
        MonthlyPuzzleDataSo { month: 8; monthString: page.monthNames[7]; trophy: "trophies/august" },
        MonthlyPuzzleDataSo { month: 9; monthString: page.monthNames[8]; trophy: "trophies/september" },
        MonthlyPuzzleDataSo { month: 10; monthString: page.monthNames[9]; trophy: "trophies/october" },
        MonthlyPuzzleDataSo { month: 11; monthString: page.monthNames[10]; trophy: "trophies/november" },
        MonthlyPuzzleDataSo { month: 12; monthString: page.monthNames[11]; trophy: "trophies/december" }
    ]
    carousel: months
    previousArrow: previous
    nextArrow: next
    button: play
    playElement: playPanel
    completedElement: completedPanel

    DailyDate { id: date; day: page.day; month: page.month }
    PageBody {
        title: qsTrId("daily.title")
        headerItems: NavigationButton {
            objectName: "awardsButton"
            anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
            targetPage: PageName.Awards

            IconFace { name: "emoji_events"; color: Style.mutedText }
        }

        Carousel {
            id: months
            anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            height: 1640
            spacing: Style.gap

            MonthCell { number: 1; carousel: months }
            MonthCell { number: 2; carousel: months }
            MonthCell { number: 3; carousel: months }
            MonthCell { number: 4; carousel: months }
            MonthCell { number: 5; carousel: months }
            MonthCell { number: 6; carousel: months }
            MonthCell { number: 7; carousel: months }
            MonthCell { number: 8; carousel: months }
            MonthCell { number: 9; carousel: months }
            MonthCell { number: 10; carousel: months }
            MonthCell { number: 11; carousel: months }
            MonthCell { number: 12; carousel: months }
        }
        CustomClickAnimation {
            id: previous
            objectName: "previousMonth"
            anchors { left: months.left; leftMargin: 16; top: months.top; topMargin: 290 }
            clickEvent: Call { target: months; handler: "Previous" }

            IconFace { name: "chevron_left"; color: Style.mutedText }
        }
        CustomClickAnimation {
            id: next
            objectName: "nextMonth"
            anchors { right: months.right; rightMargin: 16; top: previous.top }
            clickEvent: Call { target: months; handler: "Next" }

            IconFace { name: "chevron_right"; color: Style.mutedText }
        }

        Item {
            id: panels
            anchors { top: months.bottom; topMargin: 96; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            height: 420

            Column {
                id: playPanel
                objectName: "playPanel"
                width: parent.width
                spacing: Style.gap

                Label {
                    objectName: "dailyDate"
                    width: parent.width
                    text: qsTrId("daily.puzzleOf").arg(page.dateParts[0]).arg(page.dateParts[1])
                    color: Style.mutedText
                }
                PrimaryButton { id: play; objectName: "playDaily"; text: qsTrId("daily.play"); clickEvent: Call { target: page; handler: "Button_Play" } }
            }
            Column {
                id: completedPanel
                objectName: "completedPanel"
                width: parent.width
                spacing: 24

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "task_alt"; size: 120; themed: true }
                Label {
                    objectName: "completedText"
                    width: parent.width
                    text: page.hasSelection ? qsTrId("daily.solved").arg(page.dateParts[0]).arg(page.dateParts[1])
                                            : qsTrId("daily.allSolved")
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
