#include "pages/home/HomePage.h"

#include "framework/puzzle/GameManager.h"
#include "framework/services/AnalyticsServices.h"
#include "shell/InputGuard.h"
#include "shell/navigation/FullScreenManager.h"

void HomePage::Button_Select() {
    if (IsPageOrPopupAnimating() || FullScreenManager::Instance().IsAnyPageAnimating()) return;
    const PuzzleSelection& card = scrollPuzzles->SelectedPuzzle();

    GameManager& game = GameManager::Instance();
    game.UpdateSelection(card.PlayType(), card.Category(), card.Difficulty());
    AnalyticsServices::SendEvent("HomeSelection", "HomeSelectionData", {});

    if (game.AllLevelsCompleted(card.Category())) {
        NavigationManager::Instance().MoveTo(PageName::Level);
    } else if (card.PlayType() == GamePlayType::Endless && game.IsEndlessPuzzleAvailable()) {
        PopupManager::Instance().TryOpen(Popup::ResumeGame);
    } else {
        NavigationManager::Instance().MoveTo(PageName::Play);
    }
}
