/*
 * Connects the board, the tool switch and the paid hints to the general flow of play. Each board
 * update, from a press or a hint, leads to a check for completion.
 */
#include "gameplay/numberssum/NumbersSumManager.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "framework/GlobalEvents.h"

namespace {

constexpr Seconds CompletionDelay = 0.4;

} // namespace

void NumbersSumManager::HintButtonPressed() {
    if (!AcceptsInput()) return;
    NumbersSumActiveCell* cell = board->HintCandidate();
    // The candidate is tested before the payment, so a solved board never charges for a hint.
    if (!cell || !PayOrOfferCoins(MonetizationManager::Instance().HintPrice())) return;
    cell->HintUsed();
    GlobalEvents::GamePlay::HintConfirmed();
}

void NumbersSumManager::OnActivated() {
    BasePlayManager::OnActivated();
    ListenWhileActive(NumbersSumBoard::OnBoardUpdated, this, &NumbersSumManager::OnBoardUpdated);
}

void NumbersSumManager::DisplayData(bool isResume) {
    BasePlayManager::DisplayData(isResume);
    // Has to come before the completion check below, which reads the puzzle that the board
    // receives here.
    board->Initialise(PuzzleData(), *this);
    selectionToggle->Initialise(*this);
    // A puzzle can be parked between its last mark and its completion.
    OnBoardUpdated();
}

void NumbersSumManager::OnBoardUpdated() {
    if (board->IsPuzzleCompleted()) PuzzleSolved(CompletionDelay, Timebase::Real);
}
