/*
 * Runs a matchstick level: loading or resetting it fills the container, whose callback leads to
 * EquationChanged, where the answer is judged. While stickInMovement is set, nothing is judged and
 * no other move may begin.
 */
#include "gameplay/sticks/SticksManager.h"

#include "framework/GlobalEvents.h"
#include "framework/player/GameOptions.h"
#include "gameplay/EquationUtils.h"
#include "shell/InputGuard.h"

namespace {

constexpr Seconds CompletionDelay = 0.6;

} // namespace

void SticksManager::ResetLevel() {
    if (AcceptsInput() && canResetPage) SetData();
}

bool SticksManager::IsInputPaused() const { return IsPageOrPopupAnimating(); }

bool SticksManager::CanMoveStick() const { return CanChangeMove() && MovesLeft() > 0; }

void SticksManager::WiggleAnimation() {
    remainingMovesDisplay->WiggleEffect();
    GameOptions::Vibrate(1);
}

void SticksManager::OnPuzzleLoaded(bool isResume) {
    BasePlayManager::OnPuzzleLoaded(isResume);
    if (PuzzleData()) SetData();
}

void SticksManager::SetData() {
    judgedEquation = PuzzleData()->SticksEquation();
    stickInMovement = false;
    // Stays false until the container calls back, so a second ResetLevel before then does nothing.
    canResetPage = false;
    sticksContainer->Initialise(
        *PuzzleData(), [this] { EquationChanged(); }, [this] { canResetPage = true; });
}

void SticksManager::EquationChanged() {
    if (stickInMovement || IsPuzzleCompleted()) return;
    remainingMovesDisplay->UpdateMoves(MovesLeft());

    const QString equation = sticksContainer->GetCurrentEquation();
    // A stick put back where it lay gives no new answer, and so no new mistake.
    if (equation == std::exchange(judgedEquation, equation)) return;
    // Neither the starting equation nor an unreadable one is a mistake, but judgedEquation already
    // holds it. A wrong answer that is left for one of these and then made again therefore counts
    // as a new mistake.
    if (equation == PuzzleData()->SticksEquation() || equation.contains(SticksUtil::Unreadable)) return;

    if (PuzzleData()->IsInputASolution(equation) || EquationUtils::IsEquationValid(equation)) {
        PuzzleSolved(CompletionDelay, Timebase::Game);
    } else {
        GlobalEvents::GamePlay::MistakeConfirmed();
    }
}

int SticksManager::MovesLeft() const {
    return PuzzleData()->MaxMoves() - sticksContainer->CurrentNumberOfMoves();
}
