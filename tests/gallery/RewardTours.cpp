/*
 * Follows the rewards from a won level through the daily reward to the wheel and the rating
 * popups, and separately shows the wheel with no spins left.
 */
#include "framework/save/Saves.h"
#include "framework/utility/TimeUtility.h"
#include "gallery/Gallery.h"
#include "shell/popups/PopupManager.h"
#include "support/SticksPlayer.h"

TOUR(Rewards) {
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("newGameButton");
    game.Wait(2);
    game.CapturePopup(Popup::DailyReward);
    game.Tap("claim");
    game.Wait(2);
    game.CapturePage(PageName::Roulette);

    game.Tap("spinButton");
    // Two seconds in, the wheel is still turning. Eight more bring the reward.
    game.Wait(2);
    game.Capture("roulette-spinning");
    game.Wait(8);
    game.CapturePopup(Popup::RouletteReward);
    game.Tap("claim");
    game.Wait(2);
    game.Capture("roulette-won");

    // Opened directly, without playing until the game would ask for a rating.
    PopupManager::Instance().TryOpen(Popup::RateUs);
    game.Wait(1);
    game.CapturePopup(Popup::RateUs);
    game.Tap("star2");
    game.Wait(2);
    game.CapturePopup(Popup::FeedbackContact);
}

TOUR(SpentWheel) {
    namespace Roulette = SavingData::RouletteData;
    // Both counts are zero and the last ad spin is dated now, so nothing is due to be refilled
    // when the restart reads the save.
    Saves::Save(Roulette::FileName, {{Roulette::FreeSpinsKey, 0},
                                     {Roulette::AdSpinsKey, 0},
                                     {Roulette::LastAdSpinDateKey, TimeUtility::NowAsSaveText()}});
    game.Restart();
    game.Tap("spinTile");
    game.Tap("spinButton");
    game.Capture("roulette-spent");
}
