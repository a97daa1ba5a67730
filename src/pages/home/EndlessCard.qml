import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

ModeCard {
    gamePlayType: GamePlayType.Endless

    DifficultyScroll {
        anchors.fill: parent
        carousel: difficulties

        Carousel {
            id: difficulties
            anchors { fill: parent; leftMargin: Style.touchSize; rightMargin: Style.touchSize }

            DifficultyItem { difficulty: PuzzleDifficulty.Easy }
            DifficultyItem { difficulty: PuzzleDifficulty.Medium }
            DifficultyItem { difficulty: PuzzleDifficulty.Hard }
            DifficultyItem { difficulty: PuzzleDifficulty.Expert }
        }
        CarouselArrow { objectName: "easier"; carousel: difficulties; forward: false }
        CarouselArrow { objectName: "harder"; anchors.right: parent.right; carousel: difficulties; forward: true }
    }
}
