#include "gameplay/interactive/InteractivePuzzlesManager.h"

#include "framework/utility/DelayedActions.h"
#include "shell/navigation/NavigationManager.h"

namespace {

/// Time for the page to slide in, and for the player to see the target on the board.
constexpr Seconds ResumedSolveDelay = 1;

bool IsPageMoving() { return NavigationManager::Instance().IsAnimating(); }

} // namespace

void InteractivePuzzlesManager::UndoMove() {
    if (CanInteract()) container->UndoMove();
}

void InteractivePuzzlesManager::DisplayData(bool isResume) {
    BasePlayManager::DisplayData(isResume);
    container->Initialise(PuzzleData(), *this);
    // The player left while the winning tile was in flight.
    if (PuzzleData()->HasLastMoveHitTarget()) PuzzleSolved(ResumedSolveDelay, Timebase::Game);
}

void InteractivePuzzlesManager::OnOperationPerformed() {
    if (!PuzzleData()->HasLastMoveHitTarget()) return;
    if (!IsPageMoving()) return PuzzleCompleted(false);
    // A swipe back may yet be given up, and then the player is still here to win.
    DelayedActions::DelayUntilFalse([this] { OnOperationPerformed(); }, IsPageMoving, this);
}
