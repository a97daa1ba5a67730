import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell

Surface {
    required property int difficulty

    anchors.verticalCenter: parent.verticalCenter
    width: Math.max(290, label.implicitWidth + 80)
    height: 96

    Label {
        id: label
        anchors.centerIn: parent
        text: GameDataLocalizationSo.puzzleDifficultyLocalizations[parent.difficulty]
        size: Style.captionSize
        themed: true
    }
}
