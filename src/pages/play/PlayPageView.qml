import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Gameplay

PlayPage {
    id: page

    pageName: PageName.Play

    PageBody {
        title: level.visible ? "" : GameDataLocalizationSo.puzzleCategoryLocalizations[page.category]
        headerItems: [
            LevelDisplay {
                id: level
                objectName: "levelButton"
                anchors.centerIn: parent
                width: caption.width + 2 * Style.gap
                height: Style.touchSize
                targetPage: PageName.Level

                Row {
                    id: caption
                    anchors.centerIn: parent
                    spacing: 20

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "apps"; size: 68; color: Style.mutedText }
                    Label { text: qsTrId("play.level").arg(level.levelNumber); size: Style.headingSize; weight: Font.Bold }
                }
            },
            CoinsPill {}
        ]

        TopBar { levelDisplay: level }
        NumericalView {}
    }
}
