/*
 * Writes three months of solved days straight into the save, restarts the game on them, and then
 * walks through the calendar, a daily puzzle and the awards.
 */
#include "gallery/Gallery.h"
#include "support/DailyPlayer.h"

TOUR(Daily) {
    // The fifth of March: January won, February nearly, and the first days of March solved.
    SaveCompletedDays(2025, 1, DaysUpTo(31));
    SaveCompletedDays(2025, 2, {1, 2, 3, 5, 8, 13, 21});
    SaveCompletedDays(2025, 3, {1, 2, 4});
    game.Restart();
    game.Capture("home-daily");

    OpenDailyMonth(game, 3);
    game.CapturePage(PageName::DailyPuzzle);
    // Day 2 is among the saved days of March and shows as completed. Day 5, opened further down,
    // is not, so it can be played.
    game.Tap("day-3-2");
    game.Capture("daily-completed");
    ShowDailyMonth(game, 1);
    game.Capture("daily-january");
    game.Tap("nextMonth");
    game.Capture("daily-february");
    ShowDailyMonth(game, 12);
    game.Capture("daily-december");
    ShowDailyMonth(game, 3);
    game.Tap("day-3-5");
    game.Tap("playDaily");
    game.Capture("play-daily");
    game.Tap("backArrow");

    game.Tap("awardsButton");
    game.CapturePage(PageName::Awards);
}
