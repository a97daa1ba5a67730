/*
 * Handles the home page's select button and what happens on arriving there. A tap either leaves
 * for a promoted game's link or records the card's choice in GameManager and then picks a
 * destination. Arrival pays what is owed and offers an update once navigation is still.
 */
#include "pages/home/HomePage.h"

#include "economy/CoinsWallet.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "pages/tutorials/TutorialsPage.h"
#include "services/links/ExternalLinksManager.h"
#include "services/ranking/RankingManager.h"
#include "services/update/UpdateManager.h"
#include "shell/InputGuard.h"
#include "shell/navigation/FullScreenManager.h"

void HomePage::Button_Select() {
    // A tap during a transition would start a second navigation over the first.
    if (IsPageOrPopupAnimating() || FullScreenManager::Instance().IsAnyPageAnimating()) return;
    const PuzzleSelection& card = scrollPuzzles->SelectedPuzzle();
    if (card.PromotedGame())
        return ExternalLinksManager::Instance().OpenSecondaryGameLink(*card.PromotedGame());

    GameManager& game = GameManager::Instance();
    // Recorded before any branch, because the pages and the popup opened below work from this
    // selection.
    game.UpdateSelection(card.PlayType(), card.Category(), card.Difficulty());
    AnalyticsServices::SendEvent("HomeSelection", "HomeSelectionData", {});

    // Tested first, so a completed category opens its levels even when an endless puzzle could be
    // resumed.
    if (game.AllLevelsCompleted(card.Category())) {
        NavigationManager::Instance().MoveTo(PageName::Level);
    } else if (card.PlayType() == GamePlayType::Endless && game.IsEndlessPuzzleAvailable()) {
        PopupManager::Instance().TryOpen(Popup::ResumeGame);
    } else {
        NavigationManager::Instance().MoveTo(TutorialsPage::PageBeforePlay(card.Category()));
    }
}

void HomePage::OnActivated() {
    PageData::OnActivated();
    // Once Home has come to rest, where the player sees its toast.
    const auto offerUpdate = [] {
        CoinsWallet::Instance().PayOwedFromBefore();
        if (UpdateManager::Instance().CanShowUpdatePopup()) UpdateManager::Instance().ShowUpdatePopup();
    };
    DelayedActions::DelayUntilFalse(
        offerUpdate, [] { return NavigationManager::Instance().IsAnimating(); }, this);
    // Stands outside the delayed action, so it does not depend on the update offer.
    RankingManager::Instance().SendData();
}
