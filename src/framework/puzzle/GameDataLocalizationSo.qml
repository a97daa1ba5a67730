pragma Singleton
import QtQuick
import Pelloquin.Framework

// The display name of every play type, category and difficulty, indexed by its value.
QtObject {
    readonly property var gamePlayLocalizations: ({
        [GamePlayType.Level]: qsTrId("playType.level"),
        [GamePlayType.Endless]: qsTrId("playType.endless"),
        [GamePlayType.Multiplayer]: qsTrId("playType.multiplayer"),
        [GamePlayType.DailyPuzzle]: qsTrId("playType.dailyPuzzle")
    })
    readonly property var puzzleCategoryLocalizations: ({
        [PuzzleCategory.Sticks]: qsTrId("category.sticks"),
        [PuzzleCategory.Calculation]: qsTrId("category.calculation"),
        [PuzzleCategory.Series]: qsTrId("category.series"),
        [PuzzleCategory.SpecialPuzzles]: qsTrId("category.specialPuzzles"),
        [PuzzleCategory.NumericalPatterns]: qsTrId("category.numericalPatterns"),
        [PuzzleCategory.InteractiveCalculation]: qsTrId("category.interactiveCalculation"),
        [PuzzleCategory.CrossMath]: qsTrId("category.crossMath"),
        [PuzzleCategory.NumbersSum]: qsTrId("category.numbersSum")
    })
    readonly property var puzzleDifficultyLocalizations: ({
        [PuzzleDifficulty.Easy]: qsTrId("difficulty.easy"),
        [PuzzleDifficulty.Medium]: qsTrId("difficulty.medium"),
        [PuzzleDifficulty.Hard]: qsTrId("difficulty.hard"),
        [PuzzleDifficulty.Expert]: qsTrId("difficulty.expert")
    })
}
