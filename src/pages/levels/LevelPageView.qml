import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

LevelPage {
    id: page

    pageName: PageName.Level
    scroller: list

    PageBody {
        title: GameDataLocalizationSo.puzzleCategoryLocalizations[page.category]
        headerItems: CoinsPill {}

        VirtualList {
            id: list
            anchors { top: parent.top; bottom: parent.bottom; bottomMargin: page.margin; horizontalCenter: parent.horizontalCenter }
            width: page.width - 2 * page.margin
            cellTemplate: LevelCellView {
                elementTemplate: LevelButton { width: page.levelElementWidth; height: width }
            }
        }
    }
}
