/*
 * Sets up board, pocket and zoom for a puzzle, sells hints and checks for the solution. The check
 * runs after each cell added to the board and once the board is populated.
 */
#include "gameplay/crossmath/CrossMathManager.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "framework/GlobalEvents.h"

namespace {

constexpr Seconds CompletionDelay = 0.5;

} // namespace

void CrossMathManager::HintButtonPressed() {
    if (!CanPerformInteractions() || !pocket->HintCandidate()) return;
    // Payment comes after the check for a tile to hint, so that no coins are spent on nothing.
    if (!PayOrOfferCoins(MonetizationManager::Instance().HintPrice())) return;
    pocket->UseHint();
    GlobalEvents::GamePlay::HintConfirmed();
}

void CrossMathManager::OnActivated() {
    BasePlayManager::OnActivated();
    ListenWhileActive(CrossMathBoard::OnCellAddedToBoard, this, &CrossMathManager::CompleteIfSolved);
    // A puzzle that was parked just as its last tile went in may have no tile left that could be moved.
    ListenWhileActive(board->onPopulated, this, &CrossMathManager::CompleteIfSolved);
}

void CrossMathManager::DisplayData(bool isResume) {
    BasePlayManager::DisplayData(isResume);
    board->Initialise(PuzzleData(), *this);
    pocket->Initialise(PuzzleData(), *this);
    zoomMask->Initialise(*this, PuzzleData()->Difficulty());
    // Input opens last, when board, pocket and zoom have all been given the puzzle.
    EnableInteractions();
}

void CrossMathManager::CompleteIfSolved() {
    if (board->IsBoardComplete() && !board->AnyWrongCellsInBoard())
        PuzzleSolved(CompletionDelay, Timebase::Real);
}
