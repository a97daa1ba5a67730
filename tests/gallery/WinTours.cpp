/*
 * Pictures what follows a puzzle: a daily win with its coins, month and summary, a skipped daily,
 * a skipped endless game and a finished Sticks level. It is a single tour, and the daily and
 * endless stages each return through the home button before the next one starts. The notification
 * request is opened directly through the popup manager.
 */
#include "gallery/Gallery.h"
#include "shell/popups/PopupManager.h"
#include "support/DailyPlayer.h"
#include "support/PuzzlePlayer.h"
#include "support/SticksPlayer.h"

TOUR(Win) {
    game.RestartWithoutRewardPopups();
    SaveCompletedDays(2025, 3, {1, 2, 3});
    game.Restart();
    OpenDailyMonth(game, 3);
    game.Tap("playDaily");
    SolvePuzzle(game);
    game.Capture("win-coins");
    game.Tap("claim");
    // Nothing is tapped between the next two captures; the waits alone bring the month and then
    // the summary.
    game.Wait(1.2);
    game.Capture("win-month");
    game.Wait(2);
    game.Capture("win-summary");
    game.Tap("homeButton");

    OpenDailyMonth(game, 3);
    game.Tap("playDaily");
    game.Tap("skipButton");
    game.Tap("confirmSkip");
    game.Capture("win-daily-skipped");
    game.Wait(2);
    game.Tap("homeButton");

    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    game.Tap("skipButton");
    game.Tap("confirmSkip");
    game.Capture("win-skipped");
    game.Tap("newGameButton");
    game.Capture("win-difficulty-sheet");
    game.Tap("closeDifficulty");
    game.Tap("homeButton");

    game.RestartAtLevel(PuzzleCategory::Sticks, 120);
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("level120");
    SolveSticks(game);
    game.Wait(1);
    game.Capture("win-levels-completed");

    PopupManager::Instance().TryOpen(Popup::RequestNotifications);
    game.Wait(1);
    game.CapturePopup(Popup::RequestNotifications);
}
