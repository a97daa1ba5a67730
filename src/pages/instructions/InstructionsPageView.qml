import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

PageData {
    pageName: PageName.Instructions

    PageBody {
        title: qsTrId("instructions.title")

        TabBar {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter

            Tab { objectName: "modesTab"; text: qsTrId("instructions.modes") }
            Tab { objectName: "helpTab"; text: qsTrId("instructions.help") }
        }
        SwitchPanel {
            objectName: "modesPanel"
            anchors { top: tabs.bottom; topMargin: Style.gap; left: tabs.left }

            Card {
                InstructionsTopic { icon: "grid_view"; title: qsTrId("category.crossMath"); text: qsTrId("instructions.crossMath") }
                InstructionsTopic { icon: "local_fire_department"; title: qsTrId("category.sticks"); text: qsTrId("instructions.sticks") }
                InstructionsTopic { icon: "functions"; title: qsTrId("category.numbersSum"); text: qsTrId("instructions.numbersSum") }
                InstructionsTopic { icon: "track_changes"; title: qsTrId("category.interactiveCalculation"); text: qsTrId("instructions.interactiveCalculation") }
                InstructionsTopic { icon: "psychology"; title: qsTrId("instructions.numericalTitle"); text: qsTrId("instructions.numerical") }
            }
        }
        SwitchPanel {
            objectName: "helpPanel"
            anchors { top: tabs.bottom; topMargin: Style.gap; left: tabs.left }

            Card {
                InstructionsTopic { icon: "lightbulb"; title: qsTrId("instructions.hintsTitle"); text: qsTrId("instructions.hints") }
                InstructionsTopic { icon: "skip_next"; title: qsTrId("instructions.skipsTitle"); text: qsTrId("instructions.skips") }
                InstructionsTopic { coin: true; title: qsTrId("instructions.coinsTitle"); text: qsTrId("instructions.coins") }
                InstructionsTopic { icon: "pause_circle"; title: qsTrId("instructions.breaksTitle"); text: qsTrId("instructions.breaks") }
            }
        }
    }
}
