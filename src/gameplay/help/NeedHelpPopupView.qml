import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

NeedHelpPopup {
    id: root

    hintButton: hint
    solutionButton: solution

    PopupBody {
        Item {
            width: parent.width
            height: 1040
            clip: true

            PopupPage {
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 36

                    Icon { width: parent.width; name: "lightbulb"; size: 168; themed: true }
                    Label { width: parent.width; text: qsTrId("help.title"); size: 84; weight: Font.Bold }
                    Paragraph { text: qsTrId("help.text"); bottomPadding: Style.gap / 2 }
                    HelpOfferRow {
                        id: hint
                        objectName: "hintOffer"
                        icon: "tips_and_updates"
                        text: qsTrId("help.hint")
                        explanationText: hintPage.lines
                        clickEvent: Call { target: root; handler: "Button_Hint" }
                    }
                    HelpOfferRow {
                        id: solution
                        objectName: "solutionOffer"
                        icon: "task_alt"
                        text: qsTrId("help.solution")
                        explanationText: solutionPage.lines
                        clickEvent: Call { target: root; handler: "Button_Solution" }
                    }
                }
            }
            ExplanationPage { id: hintPage; popup: root; title: qsTrId("help.hint") }
            ExplanationPage { id: solutionPage; popup: root; title: qsTrId("help.solution") }
        }
    }
    PopupClose {}
}
