#include "framework/GlobalEvents.h"
#include "framework/player/ChallengeBoard.h"
#include "framework/player/DailySelection.h"
#include "gallery/Gallery.h"
#include "shell/navigation/NavigationManager.h"
#include "shell/popups/PopupManager.h"
#include "support/SticksPlayer.h"

namespace {

struct GalleryMonth : DailySelection {
    MonthProgress CurrentMonthlyData() const override { return {QUrl(), "March 2025", 12, 31}; }
};

struct GallerySlots : ChallengeBoard {
    QList<ChallengeStatus> Statuses() const override {
        return {ChallengeStatus::Claimed, ChallengeStatus::Completed, ChallengeStatus::InProgress};
    }
};

void CompleteDaily(Gallery& game) {
    GameManager::Instance().UpdateSelection(GamePlayType::DailyPuzzle, PuzzleCategory::CrossMath,
                                            PuzzleDifficulty::Hard);
    GlobalEvents::GamePlay::OnPuzzleCompleted.Raise(
        {GamePlayType::DailyPuzzle, PuzzleCategory::CrossMath, PuzzleDifficulty::Hard, 95, false, true});
    NavigationManager::Instance().MoveTo(PageName::Win);
    game.Wait(1);
}

} // namespace

TOUR(Win) {
    GalleryMonth month;
    GallerySlots challenges;
    CompleteDaily(game);
    game.Capture("win-coins");
    game.Tap("claim");
    game.Wait(1.2);
    game.Capture("win-month");
    game.Wait(2);
    game.Capture("win-summary");
    game.Tap("homeButton");

    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    game.Tap("skipButton");
    game.Tap("confirmSkip");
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
