import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Pages

// Made afresh at each opening, so that it shows the current category from its first page.
HowToPopup {
    id: popup

    canBeDestroyed: true

    PopupBody {
        title: qsTrId("instructions.title")

        PuzzleHowTo { category: popup.category }
    }
    PopupClose {}
}
