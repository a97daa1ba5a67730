#include "gallery/Gallery.h"
#include "gameplay/numberssum/NumbersSumRules.h"
#include "shell/notices/AlertsManager.h"
#include "support/NumbersSumPlayer.h"

namespace {

void TourLaunch(Gallery& game) {
    game.Boot();
    game.Wait(0.6);
    game.Capture("loading");
    game.Wait(2);
    game.CapturePage(PageName::Welcome);
    game.Tap("welcomeButton");
    game.CapturePage(PageName::Home);
}

void TourMenu(Gallery& game) {
    game.Tap("menuButton");
    game.Capture("side-menu");
    game.Tap("menuMoreGames");
    game.Capture("overlay-Gridlore");
    game.Tap("closeOverlay");

    game.Tap("menuInstructions");
    game.CapturePage(PageName::Instructions);
    game.Tap("backArrow");

    game.OpenFromMenu("menuColors");
    game.CapturePage(PageName::Colors);
    game.Tap("backArrow");
}

void TourSettings(Gallery& game) {
    game.OpenFromMenu("menuSettings");
    game.Tap("hapticsSwitch");
    game.CapturePage(PageName::Settings);
    game.Tap("divisionSignButton");
    game.CapturePopup(Popup::DivisionSign);
    game.Tap("closePopup");
    game.Tap("backArrow");
}

void TourCards(Gallery& game) {
    for (PuzzleCategory category : AllValuesOf<PuzzleCategory>()) {
        if (category == PuzzleCategory::NumbersMatch) continue;
        game.ShowCard(category);
        game.Capture("card-" + NameOf(category));
    }
    game.Tap("coins");
    game.CapturePopup(Popup::GetMoreCoins);
    game.Tap("closePopup");
}

void TourToast(Gallery& game) {
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, 50);
    game.Wait(0.1);
    game.Capture("toast");
    game.Wait(3);
}

void TourNumbersSum(Gallery& game) {
    game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Medium);
    const auto& puzzle = game.Puzzle<NumbersSumPuzzleSo>();
    SettleSumDigits(game, NumbersSumRules::Row(puzzle, 0) + NumbersSumRules::Column(puzzle, 1).sliced(1));
    for (const NumbersSumCellPtr& digit : NumbersSumRules::Row(puzzle, 3).sliced(2)) {
        MarkSumDigit(game, digit, NumbersSumCellDisplayStatus::Active);
    }
    game.Tap("hintButton");
    game.Capture("play-NumbersSum");
    game.Tap("backArrow");
}

} // namespace

void TakeTour(Gallery& game) {
    TourLaunch(game);
    TourMenu(game);
    TourSettings(game);
    TourToast(game);
    TourCards(game);
    TourNumbersSum(game);
}
