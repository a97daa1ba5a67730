import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Pages

// A category's rule, and what to do when stuck.
PuzzleTutorialPopup {
    id: howTo

    required property int category

    width: parent.width
    height: frame.height
    backButton: frame.backButton
    continueButtons: frame.continueButton
    scrollDots: frame.dots

    HowToFrame {
        id: frame

        HowToPage {
            text: ({
                [PuzzleCategory.CrossMath]: qsTrId("instructions.crossMath"),
                [PuzzleCategory.NumbersSum]: qsTrId("instructions.numbersSum"),
                [PuzzleCategory.InteractiveCalculation]: qsTrId("instructions.interactiveCalculation")
            })[howTo.category] ?? qsTrId("instructions.numerical")

            // The samples are drawn for a card, and their plain tiles vanish on the popup's own grey.
            Surface { anchors { fill: parent; bottomMargin: 24 } radius: Style.cardRadius; color: Style.card }
            CategoryPicture { anchors.centerIn: parent; scale: 0.8; category: howTo.category }
        }
        HowToPage {
            text: qsTrId("instructions.hints")

            Icon { anchors.centerIn: parent; name: "lightbulb"; size: 380; themed: true }
        }
        HowToPage {
            text: qsTrId("instructions.skips")

            Icon { anchors.centerIn: parent; name: "skip_next"; size: 380; themed: true }
        }
    }
}
