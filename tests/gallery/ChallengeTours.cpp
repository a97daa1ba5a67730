/*
 * Starts the game on a prepared save with one challenge of each kind at different stages, then
 * follows the path from the badge on Home to the page, the reward popup and the claimed state.
 */
#include "framework/save/SavingData.h"
#include "gallery/Gallery.h"

TOUR(Challenges) {
    // The save is replaced while the game is not running, so that the launch below starts from it.
    game.Quit();
    game.WriteFile(SavingData::Challenges::FileName, R"({
        "2139817239": {"kind": "BaseChallengeData", "CoinsReward": 21, "CompletedGames": 3, "RequiredGames": 3,
                       "Status": "Completed", "generationDate": "2025-03-05T09:00:00Z"},
        "3981273981": {"kind": "PuzzleCategoryChallengeData", "CoinsReward": 28, "CompletedGames": 1,
                       "RequiredGames": 4, "Status": "InProgress", "generationDate": "2025-03-05T09:00:00Z",
                       "puzzleCategory": "SpecialPuzzles"},
        "1298371923": {"kind": "DifficultyChallengeData", "CoinsReward": 12, "CompletedGames": 0,
                       "RequiredGames": 2, "Status": "InProgress", "generationDate": "2025-03-05T09:00:00Z",
                       "puzzleCategory": "InteractiveCalculation", "difficulty": "Expert"},
        "8712398172": {"kind": "TimeChallengeData", "CoinsReward": 32, "CompletedGames": 1, "RequiredGames": 4,
                       "Status": "InProgress", "generationDate": "2025-03-05T09:00:00Z",
                       "puzzleCategory": "NumericalPatterns", "currentMinutes": 12},
        "5619827319": {"kind": "GamePlayChallengeData", "CoinsReward": 18, "CompletedGames": 3,
                       "RequiredGames": 3, "Status": "Claimed", "generationDate": "2025-03-05T09:00:00Z",
                       "gamePlayType": "Endless"}
    })");
    game.Launch();
    game.Capture("home-challenges-badge");
    game.Tap("challengesTile");
    game.CapturePage(PageName::Challenges);

    // Just one of the five entries is Completed and not yet Claimed, the one with 3 of 3 games and
    // 21 coins, so there is a single reward to collect.
    game.Tap("claim/any");
    game.CapturePopup(Popup::ChallengesReward);
    game.Tap("claim");
    // Gives the page time to settle after the popup before the last picture.
    game.Wait(1);
    game.Capture("challenges-claimed");
}
