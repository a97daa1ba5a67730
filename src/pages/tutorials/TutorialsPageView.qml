import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Tutorials
import Pelloquin.Pages

// Each tutorial is built afresh in front of the page's frame, and taken down when the page is left.
TutorialsPage {
    pageName: PageName.Tutorials
    // Back from play leads home, not into the tutorial again.
    canTrackBreadcrumbs: false
    tutorialsData: [
        TutorialData { categories: [PuzzleCategory.Sticks]; tutorialKey: "TutorialSticks"; orchestrator: Component { SticksTutorial {} } },
        TutorialData { categories: [PuzzleCategory.CrossMath]; tutorialKey: "TutorialCrossMath"; orchestrator: Component { CrossMathTutorial {} } },
        TutorialData { categories: [PuzzleCategory.NumbersSum]; tutorialKey: "TutorialNumbersSum"; orchestrator: Component { NumbersSumTutorial {} } },
        TutorialData { categories: [PuzzleCategory.InteractiveCalculation]; tutorialKey: "TutorialInteractiveCalculation"; orchestrator: Component { InteractiveCalculationTutorial {} } }
    ]

    PageBody {
        hasBackArrowBadge: false
        headerItems: NavigationButton {
            objectName: "tutorialSkip"
            anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
            targetPage: PageName.Play

            Item {
                implicitWidth: Math.max(Style.touchSize, skip.implicitWidth + 2 * Style.gap)
                implicitHeight: Style.touchSize

                Label { id: skip; anchors.centerIn: parent; text: qsTrId("tutorial.skip"); color: Style.mutedText }
            }
        }
    }
}
