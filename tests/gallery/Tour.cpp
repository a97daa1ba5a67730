#include "gallery/Gallery.h"
#include "shell/notices/AlertsManager.h"
#include "support/InteractiveCalculationPlayer.h"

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

void TourInteractiveCalculation(Gallery& game) {
    game.StartEndless(PuzzleCategory::InteractiveCalculation, PuzzleDifficulty::Hard);
    PlayCalculation(game, CalculationSolution().first());
    game.Tap(game.FindAll("hexagon").at(1));
    game.Tap("multiply");
    game.Capture("play-InteractiveCalculation");

    game.Tap("helpButton");
    game.CapturePopup(Popup::NeedHelp);
    game.Tap("hintOffer");
    game.Tap("helpBack");
    game.Tap("solutionOffer");
    game.Capture("help-solution");
    game.Tap("closePopup");

    game.Tap("backArrow");
    game.Tap("playButton");
    game.CapturePopup(Popup::ResumeGame);
    game.Tap("closePopup");
}

} // namespace

void TakeTour(Gallery& game) {
    TourLaunch(game);
    TourMenu(game);
    TourSettings(game);
    TourToast(game);
    TourCards(game);
    TourInteractiveCalculation(game);
}
