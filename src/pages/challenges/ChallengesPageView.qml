import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

ChallengesPage {
    pageName: PageName.Challenges

    // One slot of each kind. Every category and difficulty listed here can be played at any time: the
    // difficulties only in the generated modes, which offer them all.
    challengesData: [
        ChallengeDataSo {
            uniqueId: "2139817239"
            gameLocalizations: GameDataLocalizationSo
            descriptionTemplate: qsTrId("challenges.any", requiredGames)
            challengeGeneration: BaseChallengeGeneration {}
        },
        ChallengeDataSo {
            uniqueId: "3981273981"
            gameLocalizations: GameDataLocalizationSo
            descriptionTemplate: qsTrId("challenges.category", requiredGames)
            challengeGeneration: PuzzleCategoryChallengeGeneration {
                availableCategories: [PuzzleCategory.CrossMath, PuzzleCategory.Sticks, PuzzleCategory.NumbersSum,
                    PuzzleCategory.InteractiveCalculation, PuzzleCategory.Calculation, PuzzleCategory.Series,
                    PuzzleCategory.NumericalPatterns, PuzzleCategory.SpecialPuzzles]
            }
        },
        ChallengeDataSo {
            uniqueId: "1298371923"
            gameLocalizations: GameDataLocalizationSo
            descriptionTemplate: qsTrId("challenges.difficulty", requiredGames)
            challengeGeneration: DifficultyChallengeGeneration {
                availableCategories: [PuzzleCategory.CrossMath, PuzzleCategory.NumbersSum, PuzzleCategory.InteractiveCalculation]
                availableDifficulties: [PuzzleDifficulty.Easy, PuzzleDifficulty.Medium, PuzzleDifficulty.Hard, PuzzleDifficulty.Expert]
            }
        },
        ChallengeDataSo {
            uniqueId: "8712398172"
            gameLocalizations: GameDataLocalizationSo
            descriptionTemplate: qsTrId("challenges.time", requiredGames)
            challengeGeneration: TimeChallengeGeneration {
                availableCategories: [PuzzleCategory.CrossMath, PuzzleCategory.Sticks, PuzzleCategory.NumbersSum,
                    PuzzleCategory.InteractiveCalculation, PuzzleCategory.Calculation, PuzzleCategory.Series,
                    PuzzleCategory.NumericalPatterns, PuzzleCategory.SpecialPuzzles]
            }
        },
        ChallengeDataSo {
            uniqueId: "5619827319"
            gameLocalizations: GameDataLocalizationSo
            descriptionTemplate: qsTrId("challenges.playType", requiredGames)
            challengeGeneration: GamePlayChallengeGeneration {
                availableGamePlayTypes: [GamePlayType.Level, GamePlayType.Endless, GamePlayType.DailyPuzzle]
            }
        }
    ]

    PageBody {
        title: qsTrId("challenges.title")
        headerItems: CoinsPill {}

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: 32

            Paragraph { text: qsTrId("challenges.intro"); bottomPadding: Style.gap / 2 }
            ChallengeRow { kind: "any"; icon: "task_alt" }
            ChallengeRow { kind: "category"; icon: "extension" }
            ChallengeRow { kind: "difficulty"; icon: "local_fire_department" }
            ChallengeRow { kind: "time"; icon: "timer" }
            ChallengeRow { kind: "playType"; icon: "sports_esports" }
        }
    }
}
