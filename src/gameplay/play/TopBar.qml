import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

// The row under the play page's header. The level number is not in it, but in the header itself.
PlayTopElements {
    anchors.horizontalCenter: parent.horizontalCenter
    y: -40
    width: Style.boardWidth
    height: Style.touchSize
    tutorialButton: tutorial
    difficultyDisplay: difficulty
    timerDisplay: timer
    timeDifficultyCanvas: status
    puzzleAuthor: credit

    Node {
        id: status
        anchors.fill: parent

        DifficultyDisplay {
            id: difficulty
            objectName: "difficulty"
            height: parent.height

            DifficultyChip { objectName: "Easy"; difficulty: PuzzleDifficulty.Easy }
            DifficultyChip { objectName: "Medium"; difficulty: PuzzleDifficulty.Medium }
            DifficultyChip { objectName: "Hard"; difficulty: PuzzleDifficulty.Hard }
            DifficultyChip { objectName: "Expert"; difficulty: PuzzleDifficulty.Expert }
        }
        TimerDisplay {
            id: timer
            objectName: "timer"
            anchors.fill: parent
            timeText: time

            MarkupLabel { id: time; anchors.centerIn: parent; size: 72; weight: Font.Medium; color: Style.mutedText }
        }
    }
    PuzzleAuthor {
        id: credit
        objectName: "author"
        anchors { fill: parent; leftMargin: Style.touchSize; rightMargin: Style.touchSize }
        visible: false

        Label { anchors.fill: parent; text: qsTrId("play.author").arg(credit.author); color: Style.mutedText }
    }
    PopupButton {
        id: tutorial
        objectName: "tutorialButton"
        anchors { right: parent.right; rightMargin: -24 }
        targetPopup: Popup.RemakeTutorial

        IconFace { name: "help_outline"; size: 80; color: Style.mutedText }
    }
}
