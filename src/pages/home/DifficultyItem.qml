import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

DifficultySelection {
    objectName: "difficultyItem"
    width: 464
    height: Style.touchSize

    Label {
        anchors.fill: parent
        text: GameDataLocalizationSo.puzzleDifficultyLocalizations[parent.difficulty]
        themed: true
    }
}
