import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Pages

// The matchstick rule, a move being made, and how moves are counted.
SticksTutorialPopup {
    width: parent.width
    height: frame.height
    backButton: frame.backButton
    continueButtons: frame.continueButton
    scrollDots: frame.dots

    HowToFrame {
        id: frame

        HowToPage {
            text: qsTrId("instructions.sticks")

            SticksSample { anchors.centerIn: parent; scale: 0.8 }
        }
        HowToPage {
            text: qsTrId("sticks.howToMove")

            SticksDemonstration { anchors.centerIn: parent; scale: 0.69 }
        }
        HowToPage {
            text: qsTrId("sticks.howToTakeBack")

            Icon { anchors.centerIn: parent; name: "replay"; size: 380; themed: true }
        }
    }
}
