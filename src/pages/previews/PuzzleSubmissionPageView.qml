import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

// The wizard in which a player would make a puzzle of their own and send it in.
PageData {
    pageName: PageName.PuzzleGenerator

    PageBody {
        title: qsTrId("submission.title")

        PreviewBanner { id: banner; anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("submission.preview") }
        TabBar {
            id: tabs
            anchors { top: banner.bottom; topMargin: Style.gap; horizontalCenter: parent.horizontalCenter }

            Tab { objectName: "templateTab"; text: qsTrId("submission.templateTab") }
            Tab { objectName: "numbersTab"; text: qsTrId("submission.numbersTab") }
            Tab { objectName: "descriptionTab"; text: qsTrId("submission.descriptionTab") }
            Tab { objectName: "submitTab"; text: qsTrId("submission.submitTab") }
        }
        SwitchPanel {
            anchors { top: tabs.bottom; topMargin: Style.gap; bottom: parent.bottom; left: tabs.left; right: tabs.right }

            TemplatePageLocal {
                id: templates
                objectName: "templates"
                anchors.fill: parent
                puzzleRects: [crossMath, sticks, numbersSum, interactive]
                puzzleImages: [crossMath.sample, sticks.sample, numbersSum.sample, interactive.sample]
                arrowLeft: previous
                arrowRight: next

                Paragraph { id: templateHint; text: qsTrId("submission.templateHint"); horizontalAlignment: Text.AlignHCenter }
                Item {
                    anchors { top: templateHint.bottom; topMargin: Style.gap; horizontalCenter: parent.horizontalCenter }
                    width: parent.width
                    height: 1100
                    clip: true

                    TemplatePanel { id: crossMath; objectName: "crossMathTemplate"; category: PuzzleCategory.CrossMath; title: qsTrId("category.crossMath"); sampleAhead: true }
                    TemplatePanel { id: sticks; objectName: "sticksTemplate"; category: PuzzleCategory.Sticks; title: qsTrId("category.sticks") }
                    TemplatePanel { id: numbersSum; objectName: "numbersSumTemplate"; category: PuzzleCategory.NumbersSum; title: qsTrId("category.numbersSum") }
                    TemplatePanel { id: interactive; objectName: "interactiveTemplate"; category: PuzzleCategory.InteractiveCalculation; title: qsTrId("category.interactiveCalculation") }

                    CustomClickAnimation {
                        id: previous
                        objectName: "previousTemplate"
                        anchors.verticalCenter: parent.verticalCenter
                        hasSoundEnabled: false
                        clickEvent: Call { target: templates; handler: "Button_ArrowLeft" }

                        IconFace { name: "chevron_left" }
                    }
                    CustomClickAnimation {
                        id: next
                        objectName: "nextTemplate"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        hasSoundEnabled: false
                        clickEvent: Call { target: templates; handler: "Button_ArrowRight" }

                        IconFace { name: "chevron_right" }
                    }
                }
            }
            NextStepButton { tabs: tabs }
        }
        SwitchPanel {
            anchors { top: tabs.bottom; topMargin: Style.gap; bottom: parent.bottom; left: tabs.left; right: tabs.right }

            NumbersPageLocal {
                objectName: "numbers"
                anchors.fill: parent
                puzzlePlaceToSpawn: spawnPlace
                templates: templates
                formFieldName: "formNumber"
                // In the order of the templates.
                numberForms: [
                    Component { NumberGrid { columns: 5; cells: ["#", "+", "#", "=", "#", "−", "", "×", "", "", "#", "−", "#", "=", "#", "=", "", "=", "", "", "#", "", "#", "", ""] } },
                    Component { NumberGrid { columns: 5; cells: ["#", "+", "#", "=", "#"] } },
                    Component { NumberGrid { columns: 4; cells: ["", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#"] } },
                    Component { NumberGrid { columns: 3; cells: ["", "#", "", "#", "#", "#", "#", "#", "#"] } }
                ]

                Column {
                    width: parent.width
                    spacing: Style.gap

                    Paragraph { text: qsTrId("submission.numbersHint"); horizontalAlignment: Text.AlignHCenter }
                    Item { id: spawnPlace; width: parent.width; height: childrenRect.height }
                }
            }
            NextStepButton { tabs: tabs }
        }
        SwitchPanel {
            anchors { top: tabs.bottom; topMargin: Style.gap; bottom: parent.bottom; left: tabs.left; right: tabs.right }

            PuzzleDescriptionPageLocal {
                objectName: "description"
                anchors.fill: parent
                inputTexts: [puzzleName, puzzleStory]

                Column {
                    width: parent.width
                    spacing: Style.gap / 2

                    SectionTitle { text: qsTrId("submission.name") }
                    TextField { id: puzzleName; objectName: "puzzleName"; maximumLength: 30 }
                    Item { width: 1; height: Style.gap / 2 }
                    SectionTitle { text: qsTrId("submission.description") }
                    TextField { id: puzzleStory; objectName: "puzzleDescription"; maximumLength: 60 }
                }
            }
            NextStepButton { tabs: tabs }
        }
        SwitchPanel {
            anchors { top: tabs.bottom; topMargin: Style.gap; bottom: parent.bottom; left: tabs.left; right: tabs.right }

            SubmitPuzzlesPageLocal {
                anchors.fill: parent

                Column {
                    width: parent.width
                    spacing: Style.gap

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "outgoing_mail"; size: 220; color: Style.greyedOut }
                    Paragraph { text: qsTrId("submission.notSent"); horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }
}
