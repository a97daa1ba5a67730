/*
 * Runs a CrossMath board and follows it through the event for each added cell. A cell in a correct
 * or wrong equation changes the score, and then the whole board is checked for the win. `isWon`
 * locks the play from that moment until the next puzzle is shown.
 */
#include "gameplay/recording/RecordingCrossMathManager.h"

#include "framework/GlobalEvents.h"
#include "framework/utility/DelayedActions.h"
#include "gameplay/recording/RecordingPlayPage.h"
#include "gameplay/recording/RecordingSceneManager.h"

namespace {

constexpr Seconds ScoreCount = 0.5;
constexpr Seconds WinDelay = 0.5;

} // namespace

void RecordingCrossMathManager::HintButtonPressed() {
    // With no candidate for a hint, nothing is used and no event is raised.
    if (!CanPerformInteractions() || !pocket->HintCandidate()) return;
    pocket->UseHint();
    // The selection is the game manager's, and this scene has none: a clip plays no level of the game.
    GlobalEvents::GamePlay::OnHintConfirmed.Raise(GamePlayType::Level, PuzzleData()->Difficulty());
}

void RecordingCrossMathManager::OnActivated() {
    RecordingBasePlayManager::OnActivated();
    ListenWhileActive(CrossMathBoard::OnCellAddedToBoard, this, &RecordingCrossMathManager::CellAddedToBoard);
}

void RecordingCrossMathManager::ShowPuzzle() {
    board->Initialise(PuzzleData(), *this);
    pocket->Initialise(PuzzleData(), *this);
    isWon = false;
    EnableInteractions();
}

void RecordingCrossMathManager::CellAddedToBoard(CrossMathCellState state) {
    // A cell in any other state leaves the score alone, but may still complete the board.
    if (state == CrossMathCellState::InWrongEquation || state == CrossMathCellState::InCorrectEquation)
        RecordingPlayPage::Instance().UpdateBrainPoints(state == CrossMathCellState::InCorrectEquation,
                                                        ScoreCount, RecordingPlayPage::ScoreStep);
    if (!isWon && board->IsBoardComplete() && !board->AnyWrongCellsInBoard()) {
        // Set before the delay, so that another cell event within that half second cannot announce
        // the win again.
        isWon = true;
        DelayedActions::DelayAction([] { RecordingSceneManager::Instance().GameWon(); }, WinDelay, this);
    }
}
