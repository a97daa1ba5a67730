/*
 * Judges the board after a stick lands. The container calls `EquationChanged`, which reads the
 * moves and the equation back and either stages a loss, starts a delayed win or waits for more
 * moves. Showing a puzzle and resetting it share `LayOut`, which clears the state of the last
 * attempt before the container builds the sticks.
 */
#include "gameplay/recording/RecordingSticksManager.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/utility/DelayedActions.h"
#include "gameplay/EquationUtils.h"
#include "gameplay/recording/RecordingSceneManager.h"

namespace {

constexpr Seconds FailFade = 0.5;
constexpr Seconds FailShown = 1.5;
/// Lets the last stick settle before the score moves on.
constexpr Seconds WinDelay = 0.6;

} // namespace

void RecordingSticksManager::ResetLevel() {
    // `ShowPuzzle` sets the flag again, so each puzzle shown allows one reset.
    if (!canResetPage || !PuzzleData()) return;
    canResetPage = false;
    LayOut();
    RecordingSceneManager::Instance().ResetGame();
}

void RecordingSticksManager::ShowPuzzle() {
    canResetPage = true;
    LayOut();
}

void RecordingSticksManager::LayOut() {
    isSolved = false;
    stickInMovement = false;
    currentSticksMoved = 0;
    currentEquation = PuzzleData()->SticksEquation();
    sticksContainer->Initialise(*PuzzleData(), [this] { EquationChanged(); }, {});
}

void RecordingSticksManager::EquationChanged() {
    // A move to another slot reports twice, when the old slot empties and when the new one fills.
    // The first report comes while the stick still counts as moving and is dropped here, so a
    // half-made equation is never judged.
    if (stickInMovement || isSolved) return;
    currentSticksMoved = sticksContainer->CurrentNumberOfMoves();
    sticksRemainingMoves->UpdateMoves(PuzzleData()->MaxMoves() - currentSticksMoved);
    currentEquation = sticksContainer->GetCurrentEquation();

    if (currentEquation.contains(SticksUtil::Unreadable)) {
        RecordingSceneManager::Instance().GameLost();
        ShowFailOverlay();
    } else if (IsSolution(currentEquation)) {
        // Blocks further moves during the delay, so the same win cannot be reported twice.
        isSolved = true;
        DelayedActions::DelayAction([] { RecordingSceneManager::Instance().GameWon(); }, WinDelay, this);
    }
}

bool RecordingSticksManager::IsSolution(const QString& equation) const {
    // The starting equation is no win even if it is true, as when a stick is put back where it
    // came from.
    if (equation == PuzzleData()->SticksEquation()) return false;
    return PuzzleData()->IsInputASolution(equation) || EquationUtils::IsEquationValid(equation);
}

void RecordingSticksManager::ShowFailOverlay() {
    Tweens::Kill(failPuzzleCanvas);
    failPuzzleCanvas->setOpacity(0);
    Scene::SetActive(failPuzzleCanvas, true);
    Tweens::Fade(failPuzzleCanvas, 1, FailFade, Ease::Linear).OnComplete([this] {
        // The overlay takes 0.5 seconds to appear, stays for 1.5 and fades for 0.5, so it is gone
        // after 2.5.
        Tweens::Fade(failPuzzleCanvas, 0, FailFade, Ease::Linear).SetDelay(FailShown).OnComplete([this] {
            Scene::SetActive(failPuzzleCanvas, false);
        });
    });
}
