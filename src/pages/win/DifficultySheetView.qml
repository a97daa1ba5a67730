import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Framework
import Pelloquin.Pages

// The sheet that slides up from the bottom to pick the next endless puzzle's difficulty.
DifficultyOrchestrator {
    id: orchestrator

    objectName: "difficultyChoice"
    anchors.fill: parent
    visible: false
    dimmImage: dim
    container: sheet
    closeButton: close

    PointerBlocker {
        id: dim
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: Style.ground }
    }
    DifficultyContainer {
        id: sheet
        objectName: "difficultySheet"
        difficultyOrchestrator: orchestrator
        anchorPreset: AnchorPresets.BottonCenter
        pivot: Qt.point(0.5, 1)
        anchoredPosition: Qt.point(0, 300)
        width: Style.columnWidth
        height: 1650

        Surface { anchors.fill: parent; radius: Style.cardRadius; color: Style.surface }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 160; height: 16; radius: 8; color: Style.greyedOut }
        Label {
            x: Style.padding
            y: 110
            width: parent.width - 2 * x - Style.touchSize
            height: Style.touchSize
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("win.chooseDifficulty")
            size: Style.headingSize
            weight: Font.Bold
        }
        PlainButton {
            id: close
            objectName: "closeDifficulty"
            anchors { right: parent.right; rightMargin: Style.padding - 40 }
            y: 110
            width: Style.touchSize
            height: Style.touchSize

            IconFace { name: "close"; plated: true }
        }
        Column {
            x: (parent.width - width) / 2
            y: 350
            width: Style.contentWidth
            spacing: 40

            Repeater {
                model: [PuzzleDifficulty.Easy, PuzzleDifficulty.Medium, PuzzleDifficulty.Hard, PuzzleDifficulty.Expert]

                DifficultyDragSelection {
                    required property int modelData
                    objectName: ["pickEasy", "pickMedium", "pickHard", "pickExpert"][modelData - PuzzleDifficulty.Easy]
                    difficulty: modelData
                    width: Style.contentWidth
                    height: Style.buttonHeight

                    ButtonFace { filled: false; text: GameDataLocalizationSo.puzzleDifficultyLocalizations[modelData] }
                }
            }
        }
    }
}
