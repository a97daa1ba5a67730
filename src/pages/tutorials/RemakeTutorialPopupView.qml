import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Pages

// Made afresh at each opening, so that it shows the current category from its first page.
RemakeTutorialPopup {
    id: popup

    canBeDestroyed: true
    yesButton: replay

    PopupBody {
        title: qsTrId("instructions.title")

        Loader {
            width: parent.width
            sourceComponent: popup.category === PuzzleCategory.Sticks ? sticks : general

            Component { id: sticks; SticksHowTo {} }
            Component { id: general; PuzzleHowTo { category: popup.category } }
        }
        SecondaryButton { id: replay; objectName: "replayTutorial"; visible: popup.hasTutorial; text: qsTrId("tutorial.replay") }
    }
    PopupClose {}
}
