import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Tutorials

// A digit of the tutorial's board, in its column and row. One that the player never presses comes already
// kept or erased.
BaseTutorialNumbersSumCell {
    required property int column
    required property int row
    property alias text: digitFace.text
    property alias kept: digitFace.kept
    property alias erased: digitFace.erased

    objectName: "tutorialDigit"
    x: column * NumbersSumTutorialLayout.pitch + NumbersSumTutorialLayout.inset
    y: row * NumbersSumTutorialLayout.pitch + NumbersSumTutorialLayout.inset
    width: NumbersSumTutorialLayout.digitSize
    height: width
    face: digitFace

    SumDigitFace { id: digitFace; anchors.fill: parent }
}
