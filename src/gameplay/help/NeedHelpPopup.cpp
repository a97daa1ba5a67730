#include "gameplay/help/NeedHelpPopup.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "framework/GlobalEvents.h"
#include "framework/player/GameOptions.h"
#include "framework/puzzle/GameManager.h"
#include "framework/puzzle/PuzzleTraits.h"
#include "framework/utility/DelayedActions.h"
#include "gameplay/PlayManager.h"
#include "shell/notices/AlertsManager.h"
#include "shell/popups/PopupManager.h"

namespace {

enum Page { MenuPage, HintPage, SolutionPage };

/// The current puzzle as something it may or may not be.
template <class Trait>
Trait* PuzzleAs() {
    return dynamic_cast<Trait*>(GameManager::Instance().PuzzleData().get());
}

/// A generated puzzle keeps what was bought in its record, which is parked with it.
bool AreUnlocksSaved() { return GameManager::Instance().PlayType() == GamePlayType::Level; }

} // namespace

void HelpOffer::Show(bool isUnlocked, int price, const QString& explanation) {
    unlockedLook->setVisible(isUnlocked);
    priceText->setVisible(!isUnlocked);
    Graphic::SetNumber(priceText, price);
    Graphic::SetText(explanationText, GameOptions::WithDivisionSign(explanation));
}

void NeedHelpPopup::Button_Hint() {
    if (IsBusy()) return;
    if (auto* hint = PuzzleAs<IDetailedHint>(); !hint->IsHintUnlocked()) {
        if (!PayOrCloseForCoins(MonetizationManager::Instance().HintPrice())) return;
        GlobalEvents::GamePlay::HintConfirmed();
        hint->UnlockHint(AreUnlocksSaved());
        ShowOffers();
    }
    pages.TurnTo(HintPage);
}

void NeedHelpPopup::Button_Solution() {
    if (IsBusy()) return;
    if (const auto* hint = PuzzleAs<IDetailedHint>(); hint && !hint->IsHintUnlocked()) {
        return AlertsManager::Instance().ShowAlert(AlertType::Information, AlertTitle::HintLocked);
    }
    if (auto* solution = PuzzleAs<IDetailedSolution>(); !solution->IsSolutionUnlocked()) {
        if (!PayOrCloseForCoins(MonetizationManager::Instance().SolutionPrice())) return;
        GlobalEvents::GamePlay::SolutionConfirmed();
        solution->UnlockSolution(AreUnlocksSaved());
        ShowOffers();
    }
    pages.TurnTo(SolutionPage);
}

void NeedHelpPopup::Button_Back() {
    if (!IsBusy()) pages.TurnTo(MenuPage);
}

void NeedHelpPopup::OnActivated() {
    PopupData::OnActivated();
    pages.Reset(this);
    ShowOffers();
    // A piece that was still in flight may solve the puzzle, whose help is then of no more use.
    ListenWhileActive(GlobalEvents::GamePlay::OnPuzzleCompleted, this, [this] {
        DelayedActions::DelayUntilFalse([this] { Close(); }, [this] { return IsBusy(); }, this);
    });
}

bool NeedHelpPopup::IsBusy() const { return PopupManager::Instance().IsAnimating() || pages.IsAnimating(); }

bool NeedHelpPopup::PayOrCloseForCoins(int price) {
    // A piece that was in flight as the popup opened may have solved the puzzle, whose help is then not sold.
    if (!PlayManager::IsAnyPuzzleInPlay()) return false;
    if (CoinsWallet::Instance().TryRemoveCoins(price)) return true;
    Close(OfferMoreCoins);
    return false;
}

void NeedHelpPopup::ShowOffers() {
    const MonetizationManager& prices = MonetizationManager::Instance();

    const auto* hint = PuzzleAs<IDetailedHint>();
    hintButton->SetActive(hint != nullptr);
    if (hint) hintButton->Show(hint->IsHintUnlocked(), prices.HintPrice(), hint->HintExplained());

    const auto* solution = PuzzleAs<IDetailedSolution>();
    solutionButton->SetActive(solution != nullptr);
    if (solution) {
        solutionButton->Show(solution->IsSolutionUnlocked(), prices.SolutionPrice(),
                             solution->SolutionExplained());
    }
}
