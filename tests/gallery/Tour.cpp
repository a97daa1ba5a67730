#include "gallery/Gallery.h"
#include "shell/notices/AlertsManager.h"
#include "support/CrossMathPlayer.h"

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

void TourCrossMath(Gallery& game) {
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Medium);
    const QList<CrossMathCell*> tiles = PocketTiles();
    for (CrossMathCell* tile : tiles.first(3)) DragTile(game, tile, tile->Data().CorrectIndex());
    DragTile(game, tiles[3], tiles[4]->Data().CorrectIndex());
    game.Tap(SlotAt(tiles[3]->Data().CorrectIndex()));
    game.Capture("play-CrossMath");
    game.Tap("backArrow");

    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Expert);
    game.Capture("play-CrossMath-Expert");
    game.Tap("zoomButton");
    game.Capture("play-CrossMath-zoomed");
    game.Tap("backArrow");
}

} // namespace

void TakeTour(Gallery& game) {
    TourLaunch(game);
    TourMenu(game);
    TourSettings(game);
    TourToast(game);
    TourCards(game);
    TourCrossMath(game);
}
