import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Gameplay
import Pelloquin.Services
import Pelloquin.Pages

PlayPage {
    id: page

    pageName: PageName.Play

    PageBody {
        hasBackArrowBadge: false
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

        TopBar {
            levelDisplay: level

            BugReportButton {
                objectName: "reportButton"
                anchors { right: parent.right; rightMargin: level.visible ? -24 : 130 }

                IconFace { name: "outlined_flag"; size: 76; color: Style.mutedText }
            }
        }
        Label {
            id: gameName
            anchors { bottom: parent.bottom; bottomMargin: 180; horizontalCenter: parent.horizontalCenter }
            text: qsTrId("game.name")
            size: Style.titleSize
            weight: Font.ExtraBold
            visible: false
        }

        CrossMathView { ShareTool { signature: gameName } }
        SticksView { ShareTool { signature: gameName } }
        NumbersSumView { ShareTool { signature: gameName } }
        NumericalView { ShareTool { signature: gameName } }
        InteractiveCalculationView { ShareTool { signature: gameName } }
    }
}
