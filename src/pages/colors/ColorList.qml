import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// The swatches of one kind of colour, three to a column. The player's own end with the create button.
ColorsScroll {
    id: list

    property Call createColor

    width: face.width
    height: face.height
    entryTemplate: Item {
        width: 218
        height: 218

        ColorEntry {
            anchors.fill: parent
            colorImage: disc
            selectionImage: chosen

            Item {
                anchors.fill: parent

                Outline { anchors { fill: undefined; centerIn: parent } width: 170; height: 170; radius: 85; thickness: 4 }
                Surface { id: disc; anchors.centerIn: parent; width: 162; height: 162; radius: 81 }
            }
            Item {
                id: chosen
                anchors.fill: parent

                Outline { anchors.margins: 4; radius: width / 2; thickness: 10; color: Style.text }
                Icon { anchors.centerIn: parent; name: "check"; color: Style.textOnTheme }
            }
        }
        CustomClickAnimation {
            objectName: "createColorButton"
            anchors.fill: parent
            clickEvent: list.createColor

            Item {
                anchors.fill: parent

                Outline { anchors { fill: undefined; centerIn: parent } width: 170; height: 170; radius: 85; thickness: 6 }
                Icon { anchors.centerIn: parent; name: "add"; size: 96; color: Style.mutedText }
            }
        }
    }

    GroupedScrollFace { id: face }
}
