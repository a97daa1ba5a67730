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

    DailyDate { id: date; day: page.dailyDate[0] ?? 1; month: page.dailyDate[1] ?? 1 }
    PageBody {
        hasBackArrowBadge: false
        title: level.visible ? "" : page.dailyDate.length ? qsTrId("play.daily").arg(date.parts[0]).arg(date.parts[1])
                                                          : GameDataLocalizationSo.puzzleCategoryLocalizations[page.category]
        headerItems: [
            LevelDisplay {
                id: level
                objectName: "levelButton"
                anchors.centerIn: parent
                width: Math.max(caption.width, category.implicitWidth) + 2 * Style.gap
                height: Style.touchSize + 40
                targetPage: PageName.Level

                Row {
                    id: caption
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 28 }
                    spacing: 20

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "apps"; size: 68; color: Style.mutedText }
                    Label { text: qsTrId("play.level").arg(level.levelNumber); size: Style.headingSize; weight: Font.Bold }
                }
                // The category stays in sight above the level's number.
                Label {
                    id: category
                    objectName: "levelCategory"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: caption.top; bottomMargin: 2 }
                    text: GameDataLocalizationSo.puzzleCategoryLocalizations[page.category]
                    size: Style.captionSize
                    weight: Font.Medium
                    color: Style.mutedText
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
