/*
 * Takes the gallery in one pass over a single game: launch, menu, settings, toast, cards, then the
 * numerical puzzles. TakeTour fixes the order, and each part starts from where the one before it
 * stopped, so the parts finish by closing their popup or going back. The launch has to come first,
 * since it boots the game and taps through to the Home page.
 */
#include "framework/puzzle/LevelAssets.h"
#include "gallery/Gallery.h"
#include "gameplay/numerical/pictures/NumericalTemplatesContainer.h"
#include "shell/notices/AlertsManager.h"
#include "support/NumericalPlayer.h"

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
    // Nothing is captured after this wait; it gives the toast time to leave before the cards are
    // pictured.
    game.Wait(3);
}

/// Each picture with the last level that uses it, whose numbers are among the longest.
void TourNumericalPictures(Gallery& game) {
    // Keyed by template, so a later level replaces an earlier one with the same picture: if levels
    // 3 and 40 share a template, level 40 stays. The map also hands the pictures out in template
    // order, whatever category they came from.
    std::map<PuzzleTemplate, std::shared_ptr<NumericalPuzzleSo>> levels;
    for (PuzzleCategory category : NumericalCategories) {
        for (int index = 0; index < LevelAssets::Count(category); ++index) {
            const auto level = LevelAssets::Load<NumericalPuzzleSo>(index, category);
            levels[level->Template()] = level;
        }
    }

    // One open page serves for all the pictures, because its container is filled again with each
    // level.
    game.StartLevel(PuzzleCategory::NumericalPatterns);
    for (const auto& [layout, level] : levels) {
        qobject_cast<NumericalTemplatesContainer*>(game.Find("pictures"))->Initialise(*level);
        // The new picture gets its reaction time before the capture.
        game.Wait(Gallery::ReactionTime);
        game.Capture("picture-" + NameOf(layout));
    }
    game.Tap("backArrow");
}

void TourNumerical(Gallery& game) {
    for (PuzzleCategory category : NumericalCategories) {
        game.StartLevel(category);
        TypeAnswer(game, "12");
        game.Capture("play-" + NameOf(category));
        game.Tap("backArrow");
    }
    TourNumericalPictures(game);
}

} // namespace

void TakeTour(Gallery& game) {
    TourLaunch(game);
    TourMenu(game);
    TourSettings(game);
    TourToast(game);
    TourCards(game);
    TourNumerical(game);
}
