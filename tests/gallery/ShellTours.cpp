/*
 * Walks through the screens around the puzzles (launch, side menu, settings, toast and puzzle
 * cards) and takes pictures on the way. Each tour drives the game by tapping named items and
 * waiting, then captures under a picture name. A popup or overlay is closed before the tour goes
 * on to another screen.
 */
#include "gallery/Gallery.h"
#include "shell/notices/AlertsManager.h"

TOUR(Launch) {
    // The runner has already launched the game, so it is quit here and the preference is set
    // before Boot makes a fresh start.
    game.Quit();
    game.services.preferences->SetInt("FirstTime", 1);
    game.Boot();
    game.Wait(0.6);
    game.Capture("loading");
    game.Wait(2);
    game.CapturePage(PageName::Welcome);
    game.Tap("welcomeButton");
    game.CapturePage(PageName::Home);
}

TOUR(Menu) {
    game.Tap("menuButton");
    game.Capture("side-menu");
    game.Tap("menuMoreGames");
    game.Capture("overlay-Gridlore");
    game.Tap("closeOverlay");

    game.Tap("menuInstructions");
    game.CapturePage(PageName::Instructions);
    game.Tap("helpTab");
    game.Capture("instructions-help");
    game.Tap("backArrow");

    game.Tap("spinTile");
    game.Capture("roulette-ad");
    game.Tap("backArrow");

    game.OpenFromMenu("menuColors");
    game.CapturePage(PageName::Colors);
}

TOUR(Settings) {
    game.OpenFromMenu("menuSettings");
    game.Tap("hapticsSwitch");
    game.CapturePage(PageName::Settings);
    game.Tap("divisionSignButton");
    game.CapturePopup(Popup::DivisionSign);
    game.Tap("closePopup");
    game.Tap("languageButton");
    game.CapturePopup(Popup::Language);
    game.Tap("closePopup");
}

TOUR(Toast) {
    AlertsManager::Instance().ShowAlert(AlertType::Success, AlertTitle::RewardGranted, {}, 50);
    game.Wait(0.1);
    game.Capture("toast");
    // Together with the first wait, this picture comes at least 1.9 seconds after the alert.
    game.Wait(1.8);
    game.Capture("toast-leaving");
}

TOUR(Cards) {
    for (PuzzleCategory category : AllValuesOf<PuzzleCategory>()) {
        if (category == PuzzleCategory::NumbersMatch) continue;
        game.ShowCard(category);
        game.Capture("card-" + NameOf(category));
    }
    game.ShowCard(PuzzleCategory::SpecialPuzzles);
    game.Tap("nextCard");
    game.Capture("card-Gridlore");
    game.Tap("coins");
    game.CapturePopup(Popup::GetMoreCoins);
}
